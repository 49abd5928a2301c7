#pragma once
// What the profile needs of the device's preference store.
#include <string>

namespace hive {

/// Text values by key, written to the device on `Save`.
class IPreferenceStorage {
public:
    virtual ~IPreferenceStorage() = default;
    /// The text under `key`, or the empty text when there is none.
    virtual std::string GetString(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    /// Writes the values to the device at once.
    virtual void Save() = 0;
};

}  // namespace hive
