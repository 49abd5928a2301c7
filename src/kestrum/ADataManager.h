#pragma once
// The layer's key-value access to the preference store: every key is stored under its versioned name.
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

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
    /// The stored JSON text read into T; a text that does not parse as T reads as `defaultJson`, and a
    /// default that does not parse either as T's own default.
    template <class T>
    static T GetObject(const std::string& key, const std::string& defaultJson = "{}") {
        if (auto stored = ParseAs<T>(GetString(key, defaultJson))) return *stored;
        if (auto fallback = ParseAs<T>(defaultJson)) return *fallback;
        return T{};
    }
    template <class T>
    static void SetObject(const std::string& key, const T& value) {
        SetString(key, nlohmann::json(value).dump());
    }
    template <class T>
    static std::vector<T> GetArray(const std::string& key, const std::string& defaultJson = "[]") {
        return GetObject<std::vector<T>>(key, defaultJson);
    }
    template <class T>
    static void SetArray(const std::string& key, const std::vector<T>& value) {
        SetObject(key, value);
    }
    /// Clears the whole preference store, only with `forceDeletion`.
    static void DeleteAll(bool forceDeletion);
    /// Writes the preference store to the device now.
    static void ForceSave();

private:
    template <class T>
    static std::optional<T> ParseAs(const std::string& text) {
        auto json = nlohmann::json::parse(text, nullptr, false);
        if (json.is_discarded()) return std::nullopt;
        try {
            return json.get<T>();
        } catch (const nlohmann::json::exception&) {
            return std::nullopt;
        }
    }
};

}  // namespace kestrum
