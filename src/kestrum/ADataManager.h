#pragma once
// The layer's key-value access to the preference store: every key is stored under its versioned name.
#include <map>
#include <string>

namespace kestrum {

/// Static access to the bound preference store under the layer's versioned key names.
class ADataManager {
public:
    static inline const std::string _prefix;
    static constexpr int _version = 1;

    /// `_prefix` + key + `_version` in decimal.
    static std::string GetKey(const std::string& key);

    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static int GetInt(const std::string& key, int defaultValue = 0);
    static void SetInt(const std::string& key, int value);
    static float GetFloat(const std::string& key, float defaultValue = 0);
    static void SetFloat(const std::string& key, float value);
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static void SetString(const std::string& key, const std::string& value);
    /// True exactly when the stored integer is 1.
    static bool GetBool(const std::string& key, bool defaultValue = false);
    static void SetBool(const std::string& key, bool value);
    /// A JSON map of string to number; a stored text that does not parse as one reads as the default.
    static std::map<std::string, double> GetDictionary(const std::string& key,
                                                       const std::string& defaultJson = "{}");
    static void SetDictionary(const std::string& key, const std::map<std::string, double>& value);
    /// Clears the whole preference store, only with `forceDeletion`.
    static void DeleteAll(bool forceDeletion);
    /// Writes the preference store to the device now.
    static void ForceSave();
};

}  // namespace kestrum
