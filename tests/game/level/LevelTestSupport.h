#pragma once
// A level's perk service over the real static data and weapons, with a hand-held level loop.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/GameTestSupport.h"
#include "game/analytics/AnalyticService.h"
#include "game/analytics/AnalyticsTracker.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelExperienceController.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"
#include "game/profile/WalletService.h"
#include "game/profile/WeaponsService.h"

namespace hive::test {

/// The loop's view of one level: a copy of the first level's data that tests may change.
class FakeLevelLoop : public ILevelLoopService {
public:
    FakeLevelLoop(IStaticDataService& staticData, IWeaponsService& weapons)
        : level(staticData.ForLevel(0)), experience(staticData), _staticData(staticData), _weapons(weapons) {}
    LevelExperienceController& ExperienceController() override { return experience; }
    const LevelStaticData& CurrentLevelData() const override { return level; }
    IStaticDataService& StaticData() override { return _staticData; }
    IWeaponsService& WeaponsService() override { return _weapons; }

    // The perks read nothing else of the loop.
    int SecondsOnLevel() const override { return 0; }
    hf::Signal<>& OnTimeChanged() override { return _timeChanged; }
    hive::LevelWallet& LevelWallet() override { throw Unused(); }
    hive::LevelStatsController& LevelStatsController() override { throw Unused(); }
    hive::LevelTasksProcessor& TasksProcessor() override { throw Unused(); }
    hive::TargetPointsController& TargetPointsController() override { throw Unused(); }
    hive::LevelSoftEventsController& SoftEventsController() override { throw Unused(); }
    hive::LevelTextNotificationService& NotificationService() override { throw Unused(); }
    hive::EnemySpawner& EnemySpawner() override { throw Unused(); }
    hive::LevelPerkService& LevelPerkService() override { throw Unused(); }
    IEnemyService& EnemyService() override { throw Unused(); }
    IPlayerService& PlayerService() override { throw Unused(); }
    IPickableStorage& PickableStorage() override { throw Unused(); }
    IAreaContext& AreaContext() override { throw Unused(); }
    const hive::LastLevelRecord* LastLevelRecord() const override { return nullptr; }
    void StartLevel() override {}
    void ActivateLevel() override {}
    void OnLevelCompleted(const RewardContainer&) override {}
    void OnLevelFailed(const RewardContainer&) override {}
    void StopLevelLoop() override {}
    void Update() override {}

    LevelStaticData level;
    LevelExperienceController experience;

private:
    static hf::InvalidOperationError Unused() {
        return hf::InvalidOperationError("not part of the fake loop");
    }

    hf::Signal<> _timeChanged;
    IStaticDataService& _staticData;
    IWeaponsService& _weapons;
};

/// Builds the lobby services over a default profile, the loop and a perk service; `Build` after changing
/// the assets.
class LevelPerkTest : public GameDataTest {
protected:
    void Build(const std::filesystem::path& root = hf::test::SourceAssets()) {
        Assets(root);
        _saveLoad = std::make_unique<SaveLoadService>(_progress, StaticData(), _preferences);
        _progress.SetPlayerData(std::make_unique<PlayerData>(StaticData().Balance().GameDefaults));
        _wallet = std::make_unique<WalletService>(_progress, *_saveLoad);
        _weapons = std::make_unique<WeaponsService>(StaticData(), _progress, *_saveLoad, *_wallet, _tracker);
        _loop = std::make_unique<FakeLevelLoop>(StaticData(), *_weapons);
        _perks = std::make_unique<LevelPerkService>(*_loop);
    }
    /// A new perk service of the same level, with nothing collected.
    void ResetPerks() {
        if (!_loop) Build();
        _perks = std::make_unique<LevelPerkService>(*_loop);
    }
    hive::LevelPerkService& Perks() {
        if (!_perks) Build();
        return *_perks;
    }
    void AddBonus(PerkParameterTypeID id, float value) {
        Perks().PerkProgressData().AddPerkUpdateConfig({id, value});
    }
    const PerkStaticData& PerkOf(PerkChainTypeID chain, int level) {
        Perks();
        return *StaticData().ForPerkChain(chain).AllPerks()[static_cast<size_t>(level - 1)];
    }
    /// Gains experience until the run has had `levelUps` level-ups.
    void LevelUpTo(int levelUps) {
        while (_loop->experience.CurrentExperienceLevel() < levelUps)
            _loop->experience.GetExpForPickable(PickableItemTypeID::ExpBig);
    }

    MemoryPreferenceStorage _preferences;
    PersistenceProgressService _progress;
    AnalyticService _silent;
    AnalyticsTracker _tracker{_silent};
    std::unique_ptr<SaveLoadService> _saveLoad;
    std::unique_ptr<WalletService> _wallet;
    std::unique_ptr<WeaponsService> _weapons;
    std::unique_ptr<FakeLevelLoop> _loop;
    std::unique_ptr<LevelPerkService> _perks;
};

/// The message of the error that `call` throws as `E`, or a failure when it throws nothing.
template <class E, class F>
std::string MessageOf(F&& call) {
    try {
        call();
    } catch (const E& e) {
        return e.what();
    }
    ADD_FAILURE() << "nothing was thrown";
    return {};
}

}  // namespace hive::test
