#pragma once
// The preference store: a flat set of integers, floats and strings by key, kept in one JSON file in the
// data folder and written so that a crash or a full disk never leaves half of it.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <variant>

#include "engine/platform/PreferenceFiles.h"

namespace hf {

/// Keys to values in memory; `Save()` writes them to `<folder>/preferences.json`.
class Preferences {
public:
    static constexpr const char* FileName = "preferences.json";

    /// Reads the file; a damaged one is set aside and the last good copy is used.
    explicit Preferences(std::filesystem::path folder, std::unique_ptr<IPreferenceFiles> files = nullptr);

    /// The stored value, or `defaultValue` when the key is missing or holds another kind.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;
    void SetInt(const std::string& key, int value);
    /// A value that is not finite cannot be stored: it is logged and dropped.
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    /// Writes the values when they changed since the last good write. A failure is logged, leaves the old
    /// file whole and is tried again by the next call; returns whether the file now holds the values.
    bool Save();

    const std::filesystem::path& Folder() const { return _folder; }
    std::filesystem::path FilePath() const { return _folder / FileName; }
    std::filesystem::path BackupPath() const { return _folder / (std::string(FileName) + ".bak"); }

private:
    using Value = std::variant<int, float, std::string>;
    void Load();
    bool Parse(const std::string& text, std::map<std::string, Value>& out) const;
    std::filesystem::path SetAside(const std::filesystem::path& file);
    bool WriteAll(const std::string& text);
    void SaveFailed(const char* step, bool oldFileKept = true);

    std::filesystem::path _folder;
    std::unique_ptr<IPreferenceFiles> _files;
    std::map<std::string, Value> _values;
    bool _dirty = false;
    bool _fileIsGood = false;  // the file on disk holds values that parsed (and may become the backup)
    bool _failing = false;     // the last save failed: later failures are not logged as errors again
};

}  // namespace hf
