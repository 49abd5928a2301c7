/*
 * Keeps preferences in a map in memory and carries them to and from a JSON file that has a last
 * good copy beside it. The constructor runs Load(), which tries the main file, then the backup,
 * and otherwise starts with an empty map. Setters and deletions touch only the map and raise
 * _dirty; the disk changes when Save() turns the map into text and hands it to WriteAll().
 * _fileIsGood ties reading to writing: it is set once the main file has parsed or has been
 * replaced by a complete one, and only then may that file become the backup.
 */
#include "engine/platform/Preferences.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace hf {

namespace fs = std::filesystem;
using nlohmann::json;

// A null `files` selects PosixPreferenceFiles. _files has to be in place before Load(), which does
// its disk work through it.
Preferences::Preferences(fs::path folder, std::unique_ptr<IPreferenceFiles> files)
    : _folder(std::move(folder)),
      _files(files ? std::move(files) : std::make_unique<PosixPreferenceFiles>()) {
    Load();
}

// --- values --------------------------------------------------------------------------------------------

int Preferences::GetInt(const std::string& key, int defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    // The kind must match exactly, without conversion: after SetInt("volume", 1),
    // GetFloat("volume", 0.5f) returns 0.5.
    const int* v = std::get_if<int>(&it->second);
    return v ? *v : defaultValue;
}

float Preferences::GetFloat(const std::string& key, float defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const float* v = std::get_if<float>(&it->second);
    return v ? *v : defaultValue;
}

std::string Preferences::GetString(const std::string& key, const std::string& defaultValue) const {
    auto it = _values.find(key);
    if (it == _values.end()) return defaultValue;
    const std::string* v = std::get_if<std::string>(&it->second);
    return v ? *v : defaultValue;
}

void Preferences::SetInt(const std::string& key, int value) {
    _values[key] = value;
    _dirty = true;
}

void Preferences::SetFloat(const std::string& key, float value) {
    if (!std::isfinite(value)) {
        // JSON has no such number: the file would no longer read back.
        Log::Error("preferences: {} cannot hold {}", key, value);
        // A value stored earlier under the key stays, and _dirty is left as it was.
        return;
    }
    _values[key] = value;
    _dirty = true;
}

void Preferences::SetString(const std::string& key, std::string value) {
    _values[key] = std::move(value);
    _dirty = true;
}

bool Preferences::HasKey(const std::string& key) const {
    // True for a value of any kind, so a getter of another kind can still return its default.
    return _values.count(key) > 0;
}

void Preferences::DeleteKey(const std::string& key) {
    if (_values.erase(key) > 0) _dirty = true;
}

void Preferences::DeleteAll() {
    if (!_values.empty()) _dirty = true;
    _values.clear();
}

// --- reading -------------------------------------------------------------------------------------------

bool Preferences::Parse(const std::string& text, std::map<std::string, Value>& out) const {
    // With exceptions turned off, malformed text gives a discarded value instead of a throw.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    std::map<std::string, Value> values;
    for (auto& [key, v] : doc.items()) {
        if (v.is_number_integer()) {
            auto n = v.get<int64_t>();
            // Large unsigned numbers need their own test: 18446744073709551615 becomes -1 as an
            // int64_t and would pass the range check below.
            if (v.is_number_unsigned() &&
                v.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
                return false;
            if (n < std::numeric_limits<int>::min() || n > std::numeric_limits<int>::max()) return false;
            values[key] = static_cast<int>(n);
        } else if (v.is_number_float()) {
            // A number beyond a float's range would come back as infinity, which the next save cannot
            // write: the file is as damaged as one with an integer out of range.
            double d = v.get<double>();
            if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) return false;
            values[key] = static_cast<float>(d);
        } else if (v.is_string()) {
            values[key] = v.get<std::string>();
        } else {
            // A single true, null, array or nested object rejects the whole file, not just its
            // key.
            return false;
        }
    }
    // Assigned only after every entry was accepted, so a failed parse leaves `out` untouched.
    out = std::move(values);
    return true;
}

// Renames to the first free name: with .damaged-1 and .damaged-2 taken, preferences.json becomes
// preferences.json.damaged-3. A failed rename is not tried again under another number. An empty
// path tells the caller that the file was not moved.
fs::path Preferences::SetAside(const fs::path& file) {
    // Never over an earlier damaged file: each keeps its own name.
    for (int n = 1; n < 1000; ++n) {
        fs::path aside = file;
        aside += ".damaged-" + std::to_string(n);
        if (_files->Exists(aside)) continue;
        if (_files->Rename(file, aside)) return aside;
        break;
    }
    return {};
}

void Preferences::Load() {
    const fs::path main = FilePath(), backup = BackupPath();
    if (_files->Exists(main)) {
        auto text = _files->Read(main);
        // A file that cannot be read is treated like one that does not parse. Either way
        // _fileIsGood stays false, which keeps the next save from copying it over the backup.
        if (text && Parse(*text, _values)) {
            _fileIsGood = true;
            return;
        }
        fs::path aside = SetAside(main);
        if (aside.empty())
            Log::Error("preferences: {} is damaged and cannot be set aside ({}); using the last good copy",
                       main.string(), _files->LastError());
        else
            Log::Error("preferences: {} is damaged; set aside as {}; using the last good copy", main.string(),
                       aside.filename().string());
        // The next save writes the file again from what is used now.
        _dirty = true;
    }
    if (!_files->Exists(backup)) return;
    auto text = _files->Read(backup);
    if (text && Parse(*text, _values)) {
        // These values are not in the main file, so the next Save() must write them even if no
        // setter runs.
        _dirty = true;
        return;
    }
    fs::path aside = SetAside(backup);
    Log::Error("preferences: the last good copy {} is damaged too{}; starting empty", backup.string(),
               aside.empty() ? "" : "; set aside as " + aside.filename().string());
    _values.clear();
}

// --- writing -------------------------------------------------------------------------------------------

void Preferences::SaveFailed(const char* step, bool oldFileKept) {
    std::string reason = _files->LastError();
    if (_failing) {
        Log::Warning("preferences: still cannot save {}: {} failed: {}", FilePath().string(), step, reason);
    } else {
        Log::Error("preferences: cannot save {}: {} failed: {}; {}, and the save is tried again",
                   FilePath().string(), step, reason,
                   oldFileKept ? "the old file is kept" : "the new file may not be on the disk yet");
    }
    // Stays set until a Save() succeeds, so a run of failures logs one error and then only
    // warnings.
    _failing = true;
}

// Puts the text in a temporary file and renames it over the main one, so a failure before that
// rename leaves the old file in place. The sync must come before the rename, or a power cut could
// leave the final name on data that never reached the disk. The folder is synced last, because the
// rename itself is a change to the folder.
bool Preferences::WriteAll(const std::string& text) {
    const fs::path main = FilePath(), temp = fs::path(main) += ".tmp";
    int fd = _files->Create(temp);
    if (fd < 0) {
        SaveFailed("creating the temporary file");
        return false;
    }
    const char* failed = nullptr;
    if (!_files->Write(fd, text))
        failed = "writing the temporary file";
    else if (!_files->Sync(fd))
        failed = "syncing the temporary file";
    // Closed even after a failed write, so the descriptor is released; a close error is reported
    // only if nothing failed earlier.
    if (!_files->Close(fd) && !failed) failed = "closing the temporary file";
    if (failed) {
        SaveFailed(failed);
        _files->Remove(temp);
        return false;
    }
    if (_fileIsGood) {
        // The file about to be replaced read back whole: it becomes the last good copy.
        const fs::path backup = BackupPath(), backupTemp = fs::path(backup) += ".tmp";
        // An interrupted save may have left this name behind, and Link needs it free.
        _files->Remove(backupTemp);
        // The old file gets a second name instead of being moved, so the main name never goes
        // missing. The previous backup lasts until the rename replaces it. A failure here only
        // warns, and the save goes on.
        if (!_files->Link(main, backupTemp) || !_files->Rename(backupTemp, backup)) {
            Log::Warning("preferences: the last good copy is not kept: {}", _files->LastError());
            _files->Remove(backupTemp);
        }
    }
    if (!_files->Rename(temp, main)) {
        SaveFailed("replacing the file");
        _files->Remove(temp);
        return false;
    }
    // Set before the folder sync, since the file now in place is complete even if that sync fails.
    _fileIsGood = true;
    if (!_files->SyncFolder(_folder)) {
        // The new file is in place but may not survive a power cut: write it again next time.
        SaveFailed("syncing the folder", false);
        return false;
    }
    return true;
}

bool Preferences::Save() {
    if (!_dirty) return true;
    // A default json value is null, which Parse() rejects; starting from an object makes an empty
    // store save as {}.
    json doc = json::object();
    // Floats pass through double, which holds them exactly, and a whole one is written with its
    // decimal point (5.0), so Parse() restores it as a float and not as an int.
    for (auto& [key, value] : _values) {
        if (auto* i = std::get_if<int>(&value))
            doc[key] = *i;
        else if (auto* f = std::get_if<float>(&value))
            doc[key] = static_cast<double>(*f);
        else
            doc[key] = std::get<std::string>(value);
    }
    // Bad UTF-8 in a string must not stop the save.
    std::string text = doc.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
    if (!WriteAll(text)) return false;
    // Cleared only after success, so a failed save is repeated by the next call even without new
    // changes.
    _dirty = false;
    if (_failing) Log::Info("preferences: saved {} again", FilePath().string());
    _failing = false;
    return true;
}

}  // namespace hf
