/*
 * Stores the profile as one JSON text under two keys and falls back from one to the other on
 * loading. Load parses the main text first; when that fails, it puts the text aside, tries the
 * second copy, and returns null if that cannot be used either. Both attempts go through Read,
 * which takes defaults and weapon records from the static data, so that data has to be there
 * before Load runs.
 */
#include "game/profile/SaveLoadService.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "game/data/StaticDataService.h"
#include "game/profile/IPreferenceStorage.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/PlayerDataJson.h"

namespace hive {

SaveLoadService::SaveLoadService(IPersistenceProgressService& progress, IStaticDataService& staticData,
                                 IPreferenceStorage& preferences)
    : _progress(progress), _staticData(staticData), _preferences(preferences) {}

void SaveLoadService::SaveProgress() {
    PlayerData* playerData = _progress.GetPlayerData();
    if (!playerData) throw hf::InvalidOperationError("there is no profile to save");
    Save(*playerData);
}

void SaveLoadService::Save(const PlayerData& playerData) {
    std::string text = PlayerDataToJson(playerData);
    _preferences.SetString(PlayerDataKey, text);
    _preferences.SetString(LastGoodKey, text);
    _preferences.Save();
}

std::unique_ptr<PlayerData> SaveLoadService::Load() {
    std::string text = _preferences.GetString(PlayerDataKey);
    if (text.empty()) return nullptr;
    if (auto playerData = Read(text)) return playerData;
    // The text is put aside before the fallback is tried, because the next Save overwrites both
    // the main entry and the last good copy.
    std::string damagedKey = SetAside(text);
    std::string lastGood = _preferences.GetString(LastGoodKey);
    // A copy equal to the damaged text would fail to parse in the same way, so it is not read
    // again.
    if (lastGood != text && !lastGood.empty()) {
        if (auto playerData = Read(lastGood)) {
            hf::Log::Error(
                "The saved profile is damaged; it is kept under \"{}\" and its last good copy is used",
                damagedKey);
            return playerData;
        }
    }
    hf::Log::Error("The saved profile is damaged; it is kept under \"{}\" and a new profile is used",
                   damagedKey);
    return nullptr;
}

std::unique_ptr<PlayerData> SaveLoadService::Read(const std::string& text) const {
    auto hasRecord = [this](WeaponTypeID type) { return _staticData.WeaponsStaticData().Contains(type); };
    auto read = PlayerDataFromJson(text, _staticData.Balance().GameDefaults, hasRecord);
    if (!read) return nullptr;
    return std::make_unique<PlayerData>(std::move(*read));
}

std::string SaveLoadService::SetAside(const std::string& text) {
    // An earlier damaged copy is never overwritten.
    std::string key = DamagedKey;
    // Stops at the first key that is free or already holds this very text. With text A under
    // "PlayerData.Damaged", a different text B goes under "PlayerData.Damaged2". Loading A again
    // reuses its first key, which matters because Load leaves the main entry as it is and may meet
    // the same text at the next start.
    for (int n = 2; _preferences.HasKey(key) && _preferences.GetString(key) != text; ++n)
        key = std::string(DamagedKey) + std::to_string(n);
    _preferences.SetString(key, text);
    _preferences.Save();
    return key;
}

}  // namespace hive
