#include "LevelRun.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <tuple>

#include <fmt/core.h>

#include "Bot.h"
#include "RunSupport.h"
#include "TouchPad.h"
#include "WorldReader.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/TestPlatform.h"
#include "engine/platform/TouchInput.h"
#include "engine/platform/Window.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Runtime.h"
#include "game/GameApp.h"
#include "game/flow/GameHost.h"
#include "game/flow/GameStateConductor.h"
#include "game/flow/StateMachine.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LobbyState.h"
#include "game/level/area/PlayerService.h"
#include "game/level/characters/CharacterDeathControl.h"
#include "game/level/player/Player.h"
#include "game/profile/LevelManagerService.h"

namespace playtest {

namespace {

constexpr int FramesPerSecond = 60;
constexpr double FrameSeconds = 1.0 / FramesPerSecond;
constexpr int StallFrames = 120 * FramesPerSecond;
constexpr int ShotEveryFrames = 15 * FramesPerSecond;
// A window is looked at once it has popped in.
constexpr int WindowShotFrames = 40;
constexpr int SceneShotFrames = 30;
// The victory window stays this long before the run ends, so that its picture shows it settled.
constexpr int AfterVictoryFrames = 90;

/// What counts as the level moving on.
using ProgressKey = std::tuple<int, int, int, int, float, float>;
ProgressKey KeyOf(const Sight& s) {
    return {s.kills, s.levelUps, s.experience, s.taskIndex, s.taskProgress, s.completedPercent};
}

class LevelPlay {
public:
    LevelPlay(const PlaytestOptions& options, hive::GameLaunch& game, hf::TestPlatform& clock,
              const ErrorCatcher& errors, PlayReport& report)
        : _options(options),
          _game(game),
          _clock(clock),
          _errors(errors),
          _report(report),
          _reader(game.Rt(), game.Host()),
          _pad(game.Rt().Module<hf::TouchInput>()),
          _bot(BotSettings{.careless = options.dieOnce, .restartAtTask = options.restartAtTask},
               options.seed * 7919 + 17, Blocked(game.Rt())),
          _shots(options.shotsFolder, options.shotsFolder.empty() ? nullptr : game.GetApp().GetWindow()) {}

    void Run() {
        const long maxFrames = std::lround(_options.maxMinutes * 60 * FramesPerSecond);
        Sight sight;
        while (true) {
            if (!_errors.First().empty()) {
                End(Outcome::Error, "logged error: " + _errors.First());
                break;
            }
            ChooseLevel();
            sight = _reader.Read();
            StrikeDown(sight);
            Watch(sight);
            if (_endFrame >= 0 && _frame >= _endFrame) break;
            if (_frame - _lastProgress > StallFrames) {
                End(Outcome::Stalled,
                    _levelStart < 0
                        ? "the level did not start within 120 s"
                        : fmt::format("no kills, task progress or experience for 120 s of play, at "
                                      "task {} with {} enemies alive, the player at ({:.1f}, {:.1f})",
                                      sight.taskIndex, sight.enemies.size(), sight.player.x, sight.player.z));
                break;
            }
            if (_frame > maxFrames) {
                End(Outcome::Stalled,
                    fmt::format("still playing after {} minutes, at task {} with {} enemies alive",
                                _options.maxMinutes, sight.taskIndex, sight.enemies.size()));
                break;
            }
            _pad.BeginFrame();
            Intent intent = _bot.Decide(sight);
            _pad.Stick(sight.stickAnchor, sight.stickRadius, sight.stickHeld, intent.stick);
            if (intent.tap) _pad.Tap(*intent.tap);
            _clock.Advance(FrameSeconds);
            _game.Rt().Step(FrameSeconds);
            ++_frame;
            Shoot(sight);
            if (hf::Window* window = _game.GetApp().GetWindow()) window->Swap();
            if (_game.Rt().QuitRequested()) {
                End(Outcome::Error, "the game quit during the level");
                break;
            }
        }
        _report.kills = sight.kills;
        _report.levelUps = sight.levelUps;
        _report.perks = sight.perks;
        _report.continues = _bot.Continues();
        _report.damageTaken = _damage;
        _report.shots = _shots.Count();
        if (_levelStart >= 0) _report.time = static_cast<double>(_frame - _levelStart) / FramesPerSecond;
        if (_firstKill >= 0 && _firstLevelUp >= 0)
            _report.firstLevelUp = static_cast<double>(_firstLevelUp - _firstKill) / FramesPerSecond;
    }

private:
    /// A later level is started as the location menu starts it: selected, then loaded in place of the
    /// level that a new profile begins with. Until then the bot sees no level.
    void ChooseLevel() {
        if (_options.level <= 1 && _options.restartAtTask < 0) return;
        hf::Container* app = _game.Host().AppContainer();
        if (!app) return;
        const std::type_info* state = app->Resolve<hive::IStateMachine<hive::IGameState>>().ActiveStateType();
        if (!state) return;
        auto& levels = app->Resolve<hive::ILevelManagerService>();
        bool inLobby = *state == typeid(hive::LobbyState);
        bool otherLevel =
            *state == typeid(hive::GameLoopState) && levels.CurrentLevelIndex() != _options.level - 1;
        if (!inLobby && !otherLevel) return;
        levels.SelectLevel(_options.level - 1);
        app->Resolve<hive::IGameStateConductor>().EnterGameLoopState();
    }

    /// The player falls once at the chosen task, as if the swarm had got him.
    void StrikeDown(const Sight& sight) {
        if (_struck || _options.killAtTask < 0 || !sight.inLevel || !sight.hasPlayer || sight.loseWindow)
            return;
        if (sight.taskIndex != _options.killAtTask || sight.taskActive == _options.killWhileWaiting) return;
        hf::Container* app = _game.Host().AppContainer();
        hive::Player* player = app ? app->Resolve<hive::IPlayerService>().Player() : nullptr;
        if (!player || player->DeathControl().IsDead()) return;
        _struck = true;
        player->DeathControl().Kill();
    }

    static Bot::BlockedFn Blocked(hf::Runtime& runtime) {
        return [&runtime](hf::Vec3 from, hf::Vec3 to) {
            auto* nav = runtime.FindModule<hf::Navigation>();
            hf::NavMeshHit hit;
            return nav && nav->HasMesh() && nav->Raycast(from, to, hit);
        };
    }

    void End(Outcome outcome, std::string reason = {}) {
        _report.outcome = outcome;
        _report.reason = std::move(reason);
        _ended = true;
    }

    void Watch(const Sight& sight) {
        if (sight.inLevel && sight.hasPlayer && _levelStart < 0) {
            _levelStart = _frame;
            _lastProgress = _frame;
        }
        if (sight.kills > 0 && _firstKill < 0) _firstKill = _frame;
        if (sight.levelUps > 0 && _firstLevelUp < 0) _firstLevelUp = _frame;
        if (KeyOf(sight) != _progress) {
            _progress = KeyOf(sight);
            _lastProgress = _frame;
        }
        if (sight.hasPlayer) {
            if (_lastHealth >= 0 && sight.health < _lastHealth) _damage += _lastHealth - sight.health;
            _lastHealth = sight.health;
        } else {
            _lastHealth = -1;
        }
        // The level's states outlive it: the last level's victory still stands while the next one loads.
        if (sight.inLevel && sight.hasPlayer && !sight.levelWon && !sight.victoryWindow) _playing = true;
        if (_endFrame >= 0) return;
        if (_playing && (sight.levelWon || sight.victoryWindow)) {
            End(Outcome::Won);
            _endFrame = _frame + AfterVictoryFrames;
        } else if (_bot.GaveUp()) {
            End(Outcome::Lost);
            _endFrame = _frame;
        }
    }

    void Shoot(const Sight& sight) {
        if (!_shots.Enabled()) return;
        _perkFrames = sight.perkWindow ? _perkFrames + 1 : 0;
        _loseFrames = sight.loseWindow ? _loseFrames + 1 : 0;
        if (_levelStart >= 0) {
            long played = _frame - _levelStart;
            if (played == FramesPerSecond) _shots.Take("start");
            if (played > 0 && played % ShotEveryFrames == 0)
                _shots.Take(fmt::format("play-{:04}s", played / FramesPerSecond));
        }
        // The landing and the cut scenes move fast: a picture every half second of them.
        _sceneFrames = sight.cutScene ? _sceneFrames + 1 : 0;
        if (_sceneFrames % SceneShotFrames == 1) _shots.Take(fmt::format("scene-{:06}", _frame));
        if (_perkFrames == WindowShotFrames) _shots.Take("perk");
        if (_loseFrames == WindowShotFrames) _shots.Take("lose");
        if (_endFrame >= 0 && _frame == _endFrame)
            _shots.Take(_report.outcome == Outcome::Won ? "victory" : "end");
    }

    const PlaytestOptions& _options;
    hive::GameLaunch& _game;
    hf::TestPlatform& _clock;
    const ErrorCatcher& _errors;
    PlayReport& _report;
    WorldReader _reader;
    TouchPad _pad;
    Bot _bot;
    ShotTaker _shots;
    long _frame = 0;
    long _levelStart = -1;
    long _lastProgress = 0;
    long _endFrame = -1;
    long _sceneFrames = 0;
    long _firstKill = -1;
    long _firstLevelUp = -1;
    bool _ended = false;
    bool _struck = false;
    bool _playing = false;
    ProgressKey _progress{};
    int _lastHealth = -1;
    int _damage = 0;
    int _perkFrames = 0;
    int _loseFrames = 0;
};

}  // namespace

void PlayRunningLevel(const PlaytestOptions& options, hive::GameLaunch& game, hf::TestPlatform& clock,
                      const ErrorCatcher& errors, PlayReport& report) {
    LevelPlay(options, game, clock, errors, report).Run();
}

PlayReport PlayLevel(const PlaytestOptions& options) {
    PlayReport report;
    report.level = options.level;
    report.seed = options.seed;
    ErrorCatcher errors;
    try {
        bool drawing = !options.shotsFolder.empty();
        if (drawing) {
            // Pictures come from a window that no display shows.
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            std::filesystem::create_directories(options.shotsFolder);
        }
        DataFolder data;
        auto platform = std::make_unique<hf::TestPlatform>();
        hf::TestPlatform& clock = *platform;
        hive::GameLaunchOptions launch;
        launch.dataFolder = data.Path();
        launch.seed = options.seed;
        launch.randomSeed = false;
        launch.platform = std::move(platform);
        launch.app.headless = !drawing;
        {
            hive::GameLaunch game(std::move(launch));
            game.LoadFirstScene();
            PlayRunningLevel(options, game, clock, errors, report);
            game.Finish();
        }
        if (!errors.First().empty() && !report.Failed()) {
            report.outcome = Outcome::Error;
            report.reason = "logged error: " + errors.First();
        }
    } catch (const std::exception& e) {
        report.outcome = Outcome::Error;
        report.reason = e.what();
    }
    return report;
}

}  // namespace playtest
