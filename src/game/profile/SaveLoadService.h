#pragma once
// Saves the profile as JSON under "PlayerData" in the preference store, and loads it again.
#include <memory>
#include <string>

#include "game/profile/PlayerData.h"

namespace hive {

class IPersistenceProgressService;
class IPreferenceStorage;
class IStaticDataService;

class ISaveLoadService {
public:
    virtual ~ISaveLoadService() = default;
    /// Saves the holder's current profile.
    virtual void SaveProgress() = 0;
    /// Writes the profile under "PlayerData" and has the store write to the device at once.
    virtual void Save(const PlayerData& playerData) = 0;
    /// The stored profile, or null when there is none.
    virtual std::unique_ptr<PlayerData> Load() = 0;
};

/// Keeps, beside the profile, a copy of the last text it wrote: a stored profile that is not JSON is set
/// aside under another key, and that copy (or else a new profile) takes its place.
class SaveLoadService : public ISaveLoadService {
public:
    static constexpr const char* PlayerDataKey = "PlayerData";
    static constexpr const char* LastGoodKey = "PlayerData.LastGood";
    static constexpr const char* DamagedKey = "PlayerData.Damaged";

    SaveLoadService(IPersistenceProgressService& progress, IStaticDataService& staticData,
                    IPreferenceStorage& preferences);

    void SaveProgress() override;
    void Save(const PlayerData& playerData) override;
    std::unique_ptr<PlayerData> Load() override;

private:
    std::unique_ptr<PlayerData> Read(const std::string& text) const;
    /// Returns the key it used.
    std::string SetAside(const std::string& text);

    IPersistenceProgressService& _progress;
    IStaticDataService& _staticData;
    IPreferenceStorage& _preferences;
};

}  // namespace hive
