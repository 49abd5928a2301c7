/*
 * Starts the whole game on a test platform and checks what a launch creates, saves, sends and
 * shows. A test that needs a certain profile stores it before the start, which reads it, then
 * looks at the active state, the scene, the storage's save counter and the sdk journal. Relaunch
 * begins a new launch while the stored data and the journal carry over. The last part wires a
 * restart button by hand and follows a click through its loader into the selected level.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/EngineContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/TestPlatform.h"
#include "engine/ui/DebugConsole.h"
#include "game/GameTestSupport.h"
#include "game/analytics/AnalyticsBootstrap.h"
#include "game/device/AppInfoService.h"
#include "game/device/DeviceDataService.h"
#include "game/feedback/MusicService.h"
#include "game/flow/DebugOptionsContainer.h"
#include "game/flow/GameHost.h"
#include "game/flow/GameRunner.h"
#include "game/flow/GameStateConductor.h"
#include "game/flow/LoadingCurtain.h"
#include "game/flow/StateLoader.h"
#include "game/flow/states/BootstrapState.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LobbyState.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"
#include "game/profile/WeaponsService.h"
#include "sdk/Journal.h"

#include "game/flow/LaunchTest.h"

namespace hive::test {
namespace {

// Compared as text with what is stored, so key order, spacing and the way numbers and booleans are
// written all count, not just the values.
constexpr const char* NewProfileJson =
    R"({"PlayerWallet":{"Coins":{"CurrencyTypeID":0,"Amount":0},"Gems":{"CurrencyTypeID":1,"Amount":0}},)"
    R"("SettingsData":{"SoundEnabled":true,"MusicEnabled":true,"VibrationsEnabled":true},)"
    R"("LevelsProgressData":{"LevelProgress":0},"WeaponsProgress":{"EquippedWeapon":1,"UnlockedWeapons":[]},)"
    R"("SkillsProgress":{"CollectedSkills":[]},"TutorialData":{"ShowedTutorials":[],)"
    R"("IsInventoryFirstTutorialCompleted":false,"IsInventorySecondTutorialCompleted":false,)"
    R"("IsTurorialChainCompleted":false}})";

class StartUpTest : public LaunchTest {};

TEST_F(StartUpTest, BindTimeMakesTheRunnerLoaderDataAndDebugServicesThenEntersTheFirstState) {
    std::vector<std::string> infos;
    // Collects info lines during the load alone. The listener holds a reference to a local vector
    // and is removed right after, so no later line can reach it.
    int listener = hf::Log::AddListener([&](hf::LogLevel level, std::string_view text) {
        if (level == hf::LogLevel::Info) infos.emplace_back(text);
    });
    Rt().Scenes().LoadNow("Boot");
    hf::Log::RemoveListener(listener);
    EXPECT_EQ(infos, (std::vector<std::string>{"Installer"}));
    // In the order made: the application's own objects, then the installer's steps in order up to the
    // installer itself (the last binding); after it come the level controllers, built at once with what
    // they need, and what the first state needs.
    std::vector<std::string> order = App().CreationOrder();
    std::vector<std::string> expected{"Runtime",
                                      "AssetStore",
                                      "IPlatform",
                                      "IPreferenceStorage",
                                      "IHaptics",
                                      "UiModule",
                                      "CoroutineRunner",
                                      "SceneLoader",
                                      "StaticDataService",
                                      "PersistenceProgressService",
                                      "SaveLoadService",
                                      "LevelManagerService",
                                      "GameStateFactory",
                                      "GameStateMachine",
                                      "GameStateConductor",
                                      "BootstrapInstaller"};
    // The slice below needs this many entries; with fewer, its end would lie past the vector's.
    ASSERT_GE(order.size(), expected.size());
    EXPECT_EQ(std::vector<std::string>(order.begin(), order.begin() + expected.size()), expected);
    // These are only required to exist; their order among themselves is left open, apart from
    // BootstrapState, which must come last.
    for (const char* made : {"LevelPerkCollectController", "LevelLoseController", "VictoryLevelController",
                             "LevelStateMachine", "BattleStateMachine", "LoadingCurtain", "BootstrapState"})
        EXPECT_NE(std::find(order.begin(), order.end(), made), order.end()) << made;
    EXPECT_EQ(order.back(), "BootstrapState");
    EXPECT_TRUE(In<BootstrapState>());
    EXPECT_EQ(Rt().GetTime().targetFrameRate, GameRunner::TargetFrameRate);
    Step();
    EXPECT_EQ(Count("GameRunner"), 0u);
    auto lines = Rt().Module<hf::DebugConsole>().Lines();
    // At this point the option reads -1; its getter follows the index of the selected level.
    EXPECT_EQ(lines, (std::vector<std::string>{"SetLevelProgress: -1"}));
}

TEST_F(StartUpTest, AFirstStartStoresANewProfileSendsTheSessionAndPlaysTheFirstLevel) {
    Start();
    EXPECT_TRUE(In<GameLoopState>());
    EXPECT_EQ(Rt().Scenes().Active().Name(), "Level01");
    EXPECT_EQ(_storage.GetString("PlayerData"), NewProfileJson);
    // One save for the whole first start: the new profile is written once and not again on the way
    // into the level.
    EXPECT_EQ(_storage.saves, 1);
    auto& session = *App().Resolve<IPersistenceProgressService>().GetAnalyticsData();
    EXPECT_EQ(session.SessionAmount, 1);
    EXPECT_EQ(session.FirstLoadTimestamp, _platform->wallClockMilliseconds);
    EXPECT_EQ(session.User.Id.size(), 36u);
    EXPECT_NE(session.CurrentSession.Id, 0);
    EXPECT_EQ(session.Application.EngineVersion, hf::EngineVersion);
    // The whole list is compared, so an extra call, a missing one or a changed order fails. The
    // game's load ends before the session is reported, and the level's start follows the end of
    // its scene load.
    EXPECT_EQ(Journal(),
              (std::vector<std::string>{
                  R"({"sdk":"analytics","call":"initialize"})",
                  R"({"sdk":"analytics","call":"design","id":"load:game:start"})",
                  R"({"sdk":"analytics","call":"design","id":"load:game:end"})",
                  R"({"sdk":"analytics","call":"progression","status":"Start","progression01":"first_open"})",
                  R"({"sdk":"analytics","call":"progression","status":"Start","progression01":"session",)"
                  R"("progression02":"1"})",
                  R"({"sdk":"analytics","call":"design","id":"load:Level01:start"})",
                  R"({"sdk":"analytics","call":"design","id":"load:Level01:end"})",
                  R"({"sdk":"analytics","call":"progression","status":"Start","progression01":"level",)"
                  R"("progression02":"l1"})",
                  R"({"sdk":"analytics","call":"design","id":"level:start:l1"})"}));
    // The curtain has risen, and the services made from templates stand beside it across loads.
    auto& persistent = Rt().Scenes().Persistent();
    // Switched off, not removed: the lookup has to find the object for the flag to be read.
    EXPECT_FALSE(persistent.FindRoot("LoadingCurtain")->ActiveSelf());
    for (const char* name : {"ProjectContext", "CoroutineRunner", "LoadingCurtain", "MusicService"})
        EXPECT_EQ(Count(name), 1u) << name;
}

TEST_F(StartUpTest, TheMusicFollowsTheStoredSwitchFromTheStart) {
    for (bool music : {true, false}) {
        StoreProfile([music](PlayerData& p) { p.SettingsData.MusicEnabled = music; });
        Start();
        auto* source =
            Rt().Scenes().Persistent().FindRoot("MusicService")->GetComponent<MusicService>()->Source();
        EXPECT_EQ(source->Enabled(), music);
        EXPECT_EQ(source->IsPlaying(), music);
        EXPECT_EQ(_storage.saves, 0) << "a stored profile is read, not written again";
        Relaunch();
    }
}

TEST_F(StartUpTest, AStoredProgressFromTheFirstLobbyLevelOnGoesToTheLobbyAndUnlocksWeaponsFirst) {
    // Read from the game's data, so moving the first lobby level does not break the test.
    const int firstLobbyLevel = StaticData().GameConfig().FirstLobbyLevel;
    StoreProfile([&](PlayerData& p) { p.LevelsProgressData.LevelProgress = firstLobbyLevel; });
    Rt().Scenes().LoadNow("Boot");
    std::string sceneAtEntry;
    std::vector<WeaponTypeID> unlockedAtEntry;
    // Steps one frame at a time to catch the first frame in the lobby state. The empty scene name
    // marks that it has not been seen yet, so the scene and the weapons are noted once.
    for (int i = 0; i < 120; ++i) {
        Step();
        if (sceneAtEntry.empty() && In<LobbyState>()) {
            sceneAtEntry = Rt().Scenes().Active().Name();
            for (auto& weapon : Profile().WeaponsProgress.UnlockedWeapons)
                unlockedAtEntry.push_back(weapon.WeaponTypeID);
        }
    }
    // The lobby state was entered before its own scene was active, and the weapons noted then
    // equal the final list, so the unlocking was finished before the lobby scene came.
    EXPECT_EQ(sceneAtEntry, "Initial");
    std::vector<WeaponTypeID> unlocked;
    for (auto& weapon : Profile().WeaponsProgress.UnlockedWeapons) unlocked.push_back(weapon.WeaponTypeID);
    EXPECT_FALSE(unlockedAtEntry.empty());
    EXPECT_EQ(unlockedAtEntry, unlocked);
    EXPECT_TRUE(In<LobbyState>());
    EXPECT_EQ(Rt().Scenes().Active().Name(), "Lobby");
    // Three unlocked weapons must mean exactly three saves, with none for the profile itself,
    // which was already stored.
    EXPECT_EQ(_storage.saves, static_cast<int>(unlocked.size())) << "each unlock is saved";
    auto journal = Journal();
    EXPECT_EQ(journal.back(), R"({"sdk":"analytics","call":"design","id":"lobby:enter"})");
}

TEST_F(StartUpTest, TheRestartChoiceFollowsTheProgress) {
    Start();
    auto& levels = App().Resolve<ILevelManagerService>();
    auto& profile = *App().Resolve<IPersistenceProgressService>().GetPlayerData();
    struct Case {
        int progress;
        bool lobby;
    };
    const int firstLobbyLevel = StaticData().GameConfig().FirstLobbyLevel;
    Case cases[] = {{0, false}, {firstLobbyLevel, true}, {firstLobbyLevel + 2, true}};
    for (auto& c : cases) {
        // 5 is a marker: the way to the lobby leaves the selection at 5, while the way to the
        // level resets it to 0.
        levels.SelectLevel(5);
        profile.LevelsProgressData.LevelProgress = c.progress;
        App().Resolve<IGameStateConductor>().OnGameRestart();
        if (c.lobby) {
            EXPECT_TRUE(In<LobbyState>()) << c.progress;
            EXPECT_EQ(levels.CurrentLevelIndex(), 5) << c.progress;
        } else {
            EXPECT_TRUE(In<LoadLevelState>()) << c.progress;
            EXPECT_EQ(levels.CurrentLevelIndex(), 0) << c.progress;
        }
        // Gives the load started by this case time to finish before the next one restarts the
        // game.
        Step(120);
    }
}

TEST_F(StartUpTest, TheDebugOptionStoresAProgressWithinTheLevelListAndLoadsTheSelectedLevel) {
    Start();
    auto& levels = App().Resolve<ILevelManagerService>();
    DebugOptionsContainer options;
    // The options object is made outside the container, so its Constructor is called by hand with
    // arguments resolved from the container.
    hf::detail::CallInjected(&options, &DebugOptionsContainer::Constructor, App());
    auto option = options.DebugOptions().at(0);
    EXPECT_EQ(option.name, "SetLevelProgress");
    // Values outside the level list are pulled to its ends: -2 is stored as 0, and 40 as the last
    // index. The last case needs a list of at most 41 levels.
    struct Case {
        int value, stored;
    } cases[] = {{3, 3}, {-2, 0}, {40, levels.LevelsCount() - 1}};
    for (auto& c : cases) {
        // Selecting 1 gives the getter a known value before every case, whatever level the
        // previous one loaded.
        levels.SelectLevel(1);
        EXPECT_EQ(option.get(), 1);
        int saves = _storage.saves;
        option.set(c.value);
        EXPECT_EQ(Profile().LevelsProgressData.LevelProgress, c.stored) << c.value;
        EXPECT_EQ(_storage.saves, saves + 1) << c.value;
        // The load state is active as soon as the setter returns; the scene and the loop state
        // need the frames stepped after it.
        EXPECT_TRUE(In<LoadLevelState>()) << c.value;
        Step(120);
        EXPECT_EQ(Rt().Scenes().Active().Name(), levels.CurrentLevelStaticData()->SceneName) << c.value;
        EXPECT_TRUE(In<GameLoopState>()) << c.value;
    }
}

TEST_F(StartUpTest, StartingAgainInTheSameRuntimeMakesNoSecondContainer) {
    Start();
    // Both the pointer and the instance count are compared, so neither a replaced container nor a
    // service made a second time goes unnoticed.
    hf::Container* container = _host->AppContainer();
    size_t instances = container->InstanceCount();
    Rt().Scenes().LoadNow("Boot");
    Step(3);
    EXPECT_EQ(_host->AppContainer(), container);
    EXPECT_EQ(container->InstanceCount(), instances);
    EXPECT_EQ(Count("ProjectContext"), 1u);
    EXPECT_EQ(Count("GameRunner"), 0u);
    EXPECT_TRUE(In<GameLoopState>());
}

TEST_F(StartUpTest, ASecondLaunchReadsTheStoredProfileBack) {
    Start();
    // Changes only the profile in memory; SaveProgress is what carries the 250 over to the next
    // launch.
    App().Resolve<IPersistenceProgressService>().GetPlayerData()->PlayerWallet.Coins.Amount = 250;
    App().Resolve<ISaveLoadService>().SaveProgress();
    Relaunch();
    // Cleared after the relaunch, so that the counter covers the second start alone.
    _storage.saves = 0;
    Start();
    EXPECT_EQ(Profile().PlayerWallet.Coins.Amount, 250);
    EXPECT_EQ(_storage.saves, 0);
    EXPECT_TRUE(In<GameLoopState>());
    // The session record is new at every start, so first-open goes out again.
    EXPECT_EQ(App().Resolve<IPersistenceProgressService>().GetAnalyticsData()->SessionAmount, 1);
    // The journal holds the calls of both launches, which is why two are expected.
    auto journal = Journal();
    EXPECT_EQ(
        std::count(
            journal.begin(), journal.end(),
            R"({"sdk":"analytics","call":"progression","status":"Start","progression01":"first_open"})"),
        2);
}

TEST_F(StartUpTest, TheDeviceAndAppServicesFollowThePlatform) {
    struct Case {
        hf::RuntimePlatform platform;
        const char* name;
    } cases[] = {{hf::RuntimePlatform::Editor, "editor"},
                 {hf::RuntimePlatform::Android, "android"},
                 {hf::RuntimePlatform::IPhonePlayer, "ios"}};
    for (auto& c : cases) {
        Relaunch(c.platform);
        Start();
        EXPECT_EQ(App().Resolve<IDeviceDataService>().Platform(), c.name);
        auto& info = App().Resolve<IAppInfoService>();
        // The interface reference is cast to the kind expected for the platform; a null result
        // means another kind was bound. Anything but Android and iPhone expects the editor's.
        bool rightKind =
            c.platform == hf::RuntimePlatform::Android        ? !!dynamic_cast<AndroidAppInfoService*>(&info)
            : c.platform == hf::RuntimePlatform::IPhonePlayer ? !!dynamic_cast<IOSAppInfoService*>(&info)
                                                              : !!dynamic_cast<EditorAppInfoService*>(&info);
        EXPECT_TRUE(rightKind) << c.name;
    }
}

class StateLoaderTest : public LaunchTest {
protected:
    /// Sets a described reference field, as a template does.
    template <class T, class C>
    static void SetField(C& component, const char* key, T* target) {
        // Describe lists the component's fields by key, and the value stored there is the address
        // of the field. The cast to Ref<T> is unchecked, so T must be exactly the type the field
        // was declared with, and the key must exist.
        hf::Fields fields;
        component.Describe(fields);
        *static_cast<hf::Ref<T>*>(fields.Find(key)->value) = target;
    }
};

TEST_F(StateLoaderTest, ARestartButtonLoadsTheSelectedLevelThroughItsLoaderWhileItIsEnabled) {
    StoreProfile([&](PlayerData& p) { p.LevelsProgressData.LevelProgress = 3; });
    Start();
    ASSERT_TRUE(In<LobbyState>());
    auto& levels = App().Resolve<ILevelManagerService>();
    // Differs from the stored progress of 3, so the button has to go by the selection.
    levels.SelectLevel(2);
    // A loader of the game states with a restart button over it, as a template would carry them.
    hf::SceneObject& restart = Rt().CreateObject("Restart");
    // Stays inactive until the loader is injected and both references are set, so the button is
    // switched on only when fully wired.
    restart.SetActive(false);
    auto& loader = restart.AddComponent<GameStateLoader>();
    hf::detail::CallInjected<StateLoader<IGameState>>(&loader, &StateLoader<IGameState>::Constructor, App());
    hf::Button& button = restart.AddComponent<hf::Button>();
    auto& restartButton = restart.AddComponent<RestartButton>();
    SetField(restartButton, "_button", &button);
    // The type is named because deduction would give GameStateLoader, and the field would then be
    // written through the wrong Ref type.
    SetField<StateLoader<IGameState>>(restartButton, "_stateLoader", &loader);
    restart.SetActive(true);

    // A click on the disabled component must change nothing; the same click after enabling starts
    // the load.
    restartButton.SetEnabled(false);
    button.Clicked.Raise();
    EXPECT_TRUE(In<LobbyState>());

    restartButton.SetEnabled(true);
    button.Clicked.Raise();
    EXPECT_TRUE(In<LoadLevelState>());
    Step(120);
    EXPECT_EQ(Rt().Scenes().Active().Name(), levels.CurrentLevelStaticData()->SceneName);
    EXPECT_TRUE(In<GameLoopState>());
}

}  // namespace
}  // namespace hive::test
