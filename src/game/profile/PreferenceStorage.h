/*
 * Passes the profile's reads and writes straight to the engine's preference store, with no cache
 * or key prefix of its own; writing to the device is a separate Save call, and the Preferences
 * object must outlive this adapter.
 */
#pragma once
// The profile's store on the device's preference store.
#include "engine/platform/Preferences.h"
#include "game/profile/IPreferenceStorage.h"

namespace hive {

class PreferenceStorage : public IPreferenceStorage {
public:
    explicit PreferenceStorage(hf::Preferences& preferences) : _preferences(preferences) {}
    std::string GetString(const std::string& key) const override { return _preferences.GetString(key); }
    void SetString(const std::string& key, const std::string& value) override {
        _preferences.SetString(key, value);
    }
    bool HasKey(const std::string& key) const override { return _preferences.HasKey(key); }
    void Save() override { _preferences.Save(); }

private:
    hf::Preferences& _preferences;
};

}  // namespace hive
