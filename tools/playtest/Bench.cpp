#include "Bench.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include <fmt/core.h>

#include "Bot.h"
#include "RunSupport.h"
#include "TouchPad.h"
#include "WorldReader.h"
#include "engine/platform/TestPlatform.h"
#include "engine/platform/TouchInput.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/GameApp.h"
#include "game/data/LevelStaticData.h"
#include "game/flow/GameHost.h"
#include "game/flow/GameStateConductor.h"
#include "game/flow/StateMachine.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/flow/states/LobbyState.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/AreaObjects.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/characters/IDamageable.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/perks/WeaponParametersCalculator.h"
#include "game/level/player/Player.h"
#include "game/level/weapons/AttackControl.h"
#include "game/level/weapons/Bullet.h"
#include "game/level/weapons/Weapon.h"
#include "game/profile/LevelManagerService.h"

namespace playtest {

namespace {

constexpr double FrameSeconds = 1.0 / 60;
/// The arena's scene, which no entry of the level list names.
constexpr const char* ArenaScene = "BenchArena";
constexpr float CircleRadius = 15;
constexpr float GoldenAngle = 2.399963f;
/// Enemies come to this much health per point of their own: the swarm takes hits and never thins.
constexpr float UndyingPower = 100000;
/// Frames that the game may take to boot, to load a level or to fill the arena.
constexpr int SettleLimit = 60 * 60;

/// The process's peak resident set, from the kernel's own account.
double PeakMemoryMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

/// One endless wave of workers and soldiers, three to one as on the first level, that refills the
/// arena to `enemies` every frame.
hive::LevelStaticData ArenaLevel(int enemies) {
    hive::LevelStaticData level;
    level.SceneName = ArenaScene;
    level.LevelName = "Horde arena";
    level.ICO = "Sprites/Levels/Level01";
    level.EnemiesConfiguration.EnemiesPower = UndyingPower;
    hive::EnemyWavePreset wave;
    wave.WaveTypeID = hive::WaveTypeID::Default;
    wave.MinEnemiesOnScene = enemies;
    wave.MaxEnemiesOnScene = enemies;
    hive::EnemySpawnPreset group;
    group.Enemies = {{hive::EnemyTypeID::SpiderWorker, 15}, {hive::EnemyTypeID::SpiderSoldier, 5}};
    group.Probability = 1;
    group.Cooldown = 0;
    wave.Presets.push_back(group);
    level.EnemiesConfiguration.EnemyWavePresets.push_back(wave);
    level.PerkDropConfig.Default.Datas.push_back({hive::PerkChainTypeID::Damage, 1});
    return level;
}

class BenchRun {
public:
    BenchRun(const PlaytestOptions& options, FrameRunner& frames, BenchFigures& figures)
        : _options(options),
          _frames(frames),
          _game(frames.Game()),
          _figures(figures),
          _reader(_game.Rt(), _game.Host()),
          _pad(_game.Rt().Module<hf::TouchInput>()),
          _shots(options.shotsFolder, options.shotsFolder.empty() ? nullptr : _game.GetApp().GetWindow()),
          _arena(ArenaLevel(options.enemies)) {}

    void Run() {
        // A new profile starts on the first level; another is chosen as the location menu chooses it.
        if (!Settle(
                [this] { return InState(typeid(hive::GameLoopState)) || InState(typeid(hive::LobbyState)); },
                "the game did not reach a level"))
            return;
        if (_options.level > 1 || InState(typeid(hive::LobbyState))) {
            _loadMs = 0;
            Levels().SelectLevel(_options.level - 1);
            if (!Load("the level did not load")) return;
        }
        _figures.levelLoadMs = _loadMs;

        _loadMs = 0;
        Levels().SelectLevelData(_arena);
        if (!Load("the arena did not load")) return;
        _figures.arenaLoadMs = _loadMs;

        const auto full = [this] {
            return Fighter() && Storage().EnemiesCount() >= _options.enemies && _sight.taskIndex >= 1;
        };
        if (!Settle(full, "the arena did not fill with enemies")) return;
        for (int i = 0; i < _options.warmupFrames; ++i)
            if (!Frame(false)) return;
        _shots.Take("fight");
        for (int i = 0; i < _options.measuredFrames; ++i)
            if (!Frame(true)) return;
        _shots.Take("end");
        if (hive::Player* player = Fighter()) _figures.meanDistance = MeanDistance(*player);
        Summarise();
    }

private:
    hf::Container& App() { return *_game.Host().AppContainer(); }
    hive::ILevelManagerService& Levels() { return App().Resolve<hive::ILevelManagerService>(); }
    hive::IEnemyStorage& Storage() { return App().Resolve<hive::IEnemyStorage>(); }

    bool InState(const std::type_info& type) {
        hf::Container* app = _game.Host().AppContainer();
        if (!app) return false;
        const std::type_info* state = app->Resolve<hive::IStateMachine<hive::IGameState>>().ActiveStateType();
        return state && *state == type;
    }

    /// The player once he stands in the arena and fights.
    hive::Player* Fighter() {
        hive::Player* player = App().Resolve<hive::IPlayerService>().Player();
        return player && player->Object().ActiveInHierarchy() ? player : nullptr;
    }

    /// Enters the selected level as the location menu does and steps until it runs.
    bool Load(const char* failure) {
        App().Resolve<hive::IGameStateConductor>().EnterGameLoopState();
        bool loading = false;
        return Settle(
            [&] {
                loading = loading || InState(typeid(hive::LoadLevelState));
                return loading && InState(typeid(hive::GameLoopState));
            },
            failure);
    }

    template <class Done>
    bool Settle(Done done, const char* failure) {
        for (int i = 0; i < SettleLimit; ++i) {
            if (done()) return true;
            if (!Frame(false)) return false;
        }
        _figures.error = failure;
        return false;
    }

    /// One frame of the game with the thumb on the stick; false once the run has failed.
    bool Frame(bool measured) {
        if (std::optional<std::string> halt = _frames.Halt()) {
            _figures.error = *halt;
            return false;
        }
        _sight = _reader.Read();
        _pad.BeginFrame();
        hive::Player* player = Fighter();
        if (player) {
            // The benchmark's trooper cannot fall, so the fight never ends.
            player->UndeadControl().EnableUndead(0);
            TopUpBullets(*player);
        }
        _pad.Stick(_sight.stickAnchor, _sight.stickRadius, _sight.stickHeld, Steer());
        const bool loading = InState(typeid(hive::LoadLevelState));
        const Clock::time_point start = Clock::now();
        const bool goesOn = _frames.Step(FrameSeconds);
        const double ms = MillisecondsSince(start);
        hf::Window* window = _game.GetApp().GetWindow();
        if (loading || InState(typeid(hive::LoadLevelState))) _loadMs += ms;
        if (measured) {
            _frameMs.push_back(ms);
            _enemies += Storage().EnemiesCount();
            _bullets += _liveBullets;
            if (window) {
                int calls = _game.Rt().Module<hf::RenderSystem>().LastFrame().drawCalls;
                _drawCalls += calls;
                _figures.maxDrawCalls = std::max(_figures.maxDrawCalls, calls);
            }
        }
        if (!goesOn) {
            _figures.error = "the game quit during the benchmark";
            return false;
        }
        return true;
    }

    /// The mean distance of the enemies to the player: a swarm that keeps near him is chasing.
    double MeanDistance(hive::Player& player) {
        double sum = 0;
        int count = 0;
        for (const auto& ref : Storage().Enemies())
            if (hive::Enemy* enemy = ref.TryGet()) {
                sum += glm::distance(enemy->Object().Position(), player.Object().Position());
                ++count;
            }
        return count ? sum / count : 0;
    }

    /// Round a circle about the arena's centre, counterclockwise, pulled back onto it when he drifts.
    std::optional<hf::Vec2> Steer() const {
        if (!_sight.hasPlayer) return hf::Vec2(0, 1);
        hf::Vec2 at(_sight.player.x, _sight.player.z);
        float radius = glm::length(at);
        if (radius < 0.01f) return hf::Vec2(0, 1);
        hf::Vec2 out = at / radius;
        hf::Vec2 wish = hf::Vec2(-out.y, out.x) + out * ((CircleRadius - radius) * 0.5f);
        return StickForGround(glm::normalize(wish), _sight.cameraYaw);
    }

    /// The player's own gun fires at its target; these bullets of the same gun, fanned out on the golden
    /// angle, keep two for every three enemies in flight.
    void TopUpBullets(hive::Player& player) {
        _liveBullets = 0;
        for (const auto& child : App().Resolve<hive::IAreaContext>().Objects().Root().Children())
            if (auto* bullet = child->GetComponent<hive::Bullet>(); bullet && bullet->IsAlive())
                ++_liveBullets;
        hive::Weapon* weapon = player.AttackControl().Weapon();
        if (!weapon || !weapon->CurrentWeapon()) return;
        const int wanted = 2 * _options.enemies / 3;
        // Inside a dense swarm every bullet hits at once; no more are fired a frame than the bare-library
        // horde re-fires at a thousand enemies, a fifth of the swarm.
        const int budget = std::max(_options.enemies / 5, 1);
        const hive::BulletForce force = weapon->Parameters().BulletForce();
        for (int fired = 0; _liveBullets < wanted && fired < budget; ++_liveBullets, ++fired) {
            float angle = static_cast<float>(_fired++ % 4096) * GoldenAngle;
            weapon->CreateBullet(hf::Vec3(std::cos(angle), 0, std::sin(angle)), weapon->Object().Position(),
                                 force);
        }
    }

    void Summarise() {
        std::vector<double> sorted = _frameMs;
        std::sort(sorted.begin(), sorted.end());
        const size_t n = sorted.size();
        if (n == 0) return;
        _figures.frames = static_cast<int>(n);
        _figures.meanMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / static_cast<double>(n);
        _figures.medianMs = sorted[n / 2];
        _figures.p99Ms = sorted[std::max<size_t>(n * 99 / 100, 1) - 1];
        _figures.maxMs = sorted.back();
        _figures.meanEnemies = _enemies / static_cast<double>(n);
        _figures.meanBullets = _bullets / static_cast<double>(n);
        if (_game.GetApp().GetWindow()) {
            _figures.drawn = true;
            _figures.meanDrawCalls = _drawCalls / static_cast<double>(n);
            _figures.framesPerSecond = 1000.0 / _figures.meanMs;
        }
    }

    const PlaytestOptions& _options;
    FrameRunner& _frames;
    hive::GameLaunch& _game;
    BenchFigures& _figures;
    WorldReader _reader;
    TouchPad _pad;
    ShotTaker _shots;
    hive::LevelStaticData _arena;
    Sight _sight;
    std::vector<double> _frameMs;
    double _loadMs = 0;
    double _enemies = 0, _bullets = 0, _drawCalls = 0;
    int _liveBullets = 0;
    int _fired = 0;
};

}  // namespace

std::string BenchFigures::ToLine() const {
    std::string line = fmt::format(
        "enemies={} mean_ms={:.3f} p99_ms={:.3f} median_ms={:.3f} max_ms={:.3f} frames={} "
        "live_enemies={:.0f} bullets={:.0f} mean_dist={:.2f} level_load_ms={:.1f} arena_load_ms={:.1f} "
        "peak_memory_mb={:.1f}",
        enemies, meanMs, p99Ms, medianMs, maxMs, frames, meanEnemies, meanBullets, meanDistance, levelLoadMs,
        arenaLoadMs, peakMemoryMb);
    if (drawn)
        line += fmt::format(" draw_calls={:.1f} max_draw_calls={} fps={:.1f}", meanDrawCalls, maxDrawCalls,
                            framesPerSecond);
    if (!error.empty()) line += " error=\"" + error + "\"";
    return line;
}

BenchFigures RunBench(const PlaytestOptions& options) {
    BenchFigures figures;
    figures.enemies = options.enemies;
    ErrorCatcher errors;
    const bool drawing = options.draw || !options.shotsFolder.empty();
    std::optional<RunFailure> failure =
        RunGame({.seed = options.seed, .drawn = drawing, .shots = options.shotsFolder}, errors,
                [&](FrameRunner& frames) {
                    BenchRun(options, frames, figures).Run();
                    figures.peakMemoryMb = PeakMemoryMb();
                });
    if (failure && (failure->thrown || figures.error.empty())) figures.error = failure->reason;
    return figures;
}

}  // namespace playtest
