#pragma once
// The game on a test platform, brought up as the executable brings it up.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/EngineContent.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/physics/Physics.h"
#include "engine/platform/TestPlatform.h"
#include "engine/platform/TouchInput.h"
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
#include "game/flow/states/BootstrapState.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LobbyState.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/level/scenario/SpawnPlayerLevelTask.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"
#include "game/profile/WeaponsService.h"
#include "sdk/Journal.h"

namespace hive::test {

/// The source assets' scenes; a level they lack plays as the first level, and any other name they lack
/// (the lobby) is an empty scene.
struct ScenesOrEmpty : hf::ISceneSource {
    hf::AssetStore* store = nullptr;
    bool Has(const std::string& name) const { return store->Exists("Scenes/" + name, ".json"); }
    std::string Source(const std::string& name) const {
        if (Has(name)) return name;
        return name.rfind("Level", 0) == 0 ? "Level01" : std::string();
    }
    void Prepare(const std::string& name) override {
        if (auto source = Source(name); !source.empty()) store->Prepare(source);
    }
    void Populate(const std::string& name, hf::Scene& scene) override {
        if (auto source = Source(name); !source.empty()) store->Populate(source, scene);
    }
};

/// The game on a test platform, started from its first scene as the executable starts it.
class LaunchTest : public GameDataTest {
protected:
    void SetUp() override {
        GameDataTest::SetUp();
        sdk::Journal::Shared().Open(DataFolder() / "analytics.jsonl");
        Launch();
    }
    void TearDown() override {
        GameDataTest::TearDown();
        sdk::Journal::Shared().Close();
    }

    /// What the executable does before its first scene.
    void Launch(hf::RuntimePlatform platform = hf::RuntimePlatform::Editor) {
        hf::AddEngineModules(Rt());
        if (!Rt().FindModule<hf::Physics>()) hf::AddPhysics(Rt(), &Assets());
        auto test = std::make_unique<hf::TestPlatform>();
        test->platform = platform;
        _platform = test.get();
        Rt().AddModule<hf::IPlatform>(std::move(test), hf::module_order::Platform);
        _scenes.store = &Assets();
        Rt().Scenes().SetSource(&_scenes);
        _host = &AddGameHost(Rt(), *_assets, _storage, true);
        AnalyticsBootstrap::AutoInitialize(Rt());
    }
    /// A second start in the same process, on the same preference store.
    void Relaunch(hf::RuntimePlatform platform = hf::RuntimePlatform::Editor) {
        _staticData.reset();
        _assets.reset();
        Restart();
        Launch(platform);
    }
    /// Loads the first scene and runs until the curtain has risen over the first level or the lobby.
    void Start() {
        Rt().Scenes().LoadNow("Boot");
        Step(120);
    }

    /// The landing that opens the level, played as a player plays it: the capsule comes down, and once the
    /// move hint shows a thumb pushes the stick up and lets go. Returns whether the landing has completed.
    bool LandThePlayer() {
        auto& tasks = App().Resolve<ILevelLoopService>().TasksProcessor();
        auto landing = [&] { return dynamic_cast<SpawnPlayerLevelTask*>(tasks.CurrentLevelTask()); };
        for (int i = 0; i < 60 * 15 && landing() && !landing()->IsMoveHintShown(); ++i) Step();
        if (!landing() || !landing()->IsMoveHintShown()) return false;
        auto& touches = Rt().Module<hf::TouchInput>();
        const hf::Vec2 down{540, 600};
        touches.Push({0, down, hf::TouchPhase::Began});
        Step();
        touches.Push({0, down + hf::Vec2(0, 120), hf::TouchPhase::Moved});
        Step(2);
        touches.Push({0, down + hf::Vec2(0, 120), hf::TouchPhase::Ended});
        Step();
        return tasks.AllLevelTasks().front()->IsCompleted();
    }

    hf::Container& App() { return *_host->AppContainer(); }
    const std::type_info* ActiveState() {
        return App().Resolve<IStateMachine<IGameState>>().ActiveStateType();
    }
    template <class TState>
    bool In() {
        const std::type_info* type = ActiveState();
        return type && *type == typeid(TState);
    }
    const PlayerData& Profile() { return *App().Resolve<IPersistenceProgressService>().GetPlayerData(); }
    void StoreProfile(const std::function<void(PlayerData&)>& change) {
        PlayerData profile(StaticData().Balance().GameDefaults);
        change(profile);
        PersistenceProgressService holder;
        holder.SetPlayerData(std::make_unique<PlayerData>(profile));
        SaveLoadService(holder, StaticData(), _storage).SaveProgress();
        _storage.saves = 0;
    }
    std::vector<std::string> Journal() const {
        std::vector<std::string> lines;
        std::ifstream in(DataFolder() / "analytics.jsonl");
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    size_t Count(const char* what) {
        size_t n = 0;
        for (auto* scene : {&Rt().Scenes().Active(), &Rt().Scenes().Persistent()})
            for (auto& root : scene->Roots())
                if (root->Name() == what) ++n;
        return n;
    }

    MemoryPreferenceStorage _storage;
    ScenesOrEmpty _scenes;
    hf::TestPlatform* _platform = nullptr;
    GameHost* _host = nullptr;
};

}  // namespace hive::test
