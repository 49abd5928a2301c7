#include "LevelRun.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include <fmt/core.h>

#include "Bot.h"
#include "RunSupport.h"
#include "TouchPad.h"
#include "WorldReader.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/platform/TestPlatform.h"
#include "engine/platform/TouchInput.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/Runtime.h"
#include "game/GameApp.h"
#include "game/data/StaticDataService.h"
#include "game/flow/GameHost.h"
#include "game/flow/GameStateConductor.h"
#include "game/flow/StateMachine.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LobbyState.h"
#include "game/level/area/PlayerService.h"
#include "game/level/characters/CharacterDeathControl.h"
#include "game/level/player/Player.h"
#include "game/profile/LevelManagerService.h"
#include "game/profile/PersistenceProgressService.h"
#include "game/profile/SaveLoadService.h"
#include "game/profile/WalletService.h"
#include "game/profile/WeaponsService.h"

namespace playtest {

namespace {

// Seconds, counted in frames at the run's rate.
constexpr int StallSeconds = 120;
constexpr int ShotEverySeconds = 15;
// A window is looked at once it has popped in.
constexpr double WindowShotSeconds = 0.67;
constexpr double SceneShotSeconds = 0.5;
// A new task's viewer is presented for 2 s and flies to its place in 1 s.
constexpr double TaskShotSeconds = 4;
// The victory window stays this long before the run ends, so that its picture shows it settled.
constexpr double AfterVictorySeconds = 1.5;

/// Gives the profile what a player who has won the levels before `level` (counted from 1) has: their
/// progress, every weapon that it unlocks, and the full rewards of those levels spent on upgrades of the
/// strongest of them, which is equipped. Coins and gems picked up in the levels are left out.
void ArmAsCampaignPlayer(hf::Container& app, int level) {
    const int played = level - 1;
    auto& staticData = app.Resolve<hive::IStaticDataService>();
    auto& wallet = app.Resolve<hive::IWalletService>();
    auto& weapons = app.Resolve<hive::IWeaponsService>();
    hive::PlayerData* profile = app.Resolve<hive::IPersistenceProgressService>().GetPlayerData();
    profile->LevelsProgressData.LevelProgress = std::max(profile->LevelsProgressData.LevelProgress, played);
    app.Resolve<hive::ISaveLoadService>().SaveProgress();
    for (int i = 0; i < played; ++i) {
        hive::RewardContainer reward = staticData.ForLevel(i).RewardConfig.GetRewardContainer(1.f);
        wallet.Add(hive::CurrencyTypeID::Coin, reward.CoinsRewards);
        wallet.Add(hive::CurrencyTypeID::Gem, reward.GemsRewards);
    }
    hive::WeaponTypeID best = weapons.EquippedWeapon();
    int bestAttack = -1;
    for (auto& [type, data] : weapons.AllWeapons()) {
        if (data->UnlockCondition.LevelToUnlock > played) continue;
        if (!weapons.IsWeaponUnlocked(type)) weapons.UnlockWeapon(type);
        if (data->Progressing.EndATK > bestAttack) best = type, bestAttack = data->Progressing.EndATK;
    }
    weapons.EquipWeapon(best);
    while (weapons.CanUpgrade(best)) weapons.BuyUpgrade(best);
    weapons.ClearNewWeapons();
}

/// What counts as the level moving on.
using ProgressKey = std::tuple<int, int, int, int, float, float>;
ProgressKey KeyOf(const Sight& s) {
    return {s.kills, s.levelUps, s.experience, s.taskIndex, s.taskProgress, s.completedPercent};
}

class LevelPlay {
public:
    LevelPlay(const PlaytestOptions& options, FrameRunner& frames, PlayReport& report)
        : _options(options),
          _frames(frames),
          _game(frames.Game()),
          _report(report),
          _fps(options.framesPerSecond),
          _reader(_game.Rt(), _game.Host()),
          _pad(_game.Rt().Module<hf::TouchInput>()),
          _bot(BotSettings{.careless = options.dieOnce,
                           .standStill = options.standStill,
                           .maxContinues = options.standStill ? 0 : 3,
                           .restartAtTask = options.restartAtTask,
                           .framesPerSecond = options.framesPerSecond},
               options.seed * 7919 + 17, GroundBlocked(_game.Rt()), GroundPath(_game.Rt())),
          _shots(options.shotsFolder, options.shotsFolder.empty() ? nullptr : _game.GetApp().GetWindow()) {}

    void Run() {
        const long maxFrames = std::lround(_options.maxMinutes * 60 * _fps);
        const double frameSeconds = 1.0 / _fps;
        Sight sight;
        while (true) {
            if (std::optional<std::string> halt = _frames.Halt()) {
                End(Outcome::Error, *halt);
                break;
            }
            ChooseLevel();
            sight = _reader.Read();
            StrikeDown(sight);
            Watch(sight);
            if (_endFrame >= 0 && _frame >= _endFrame) break;
            if (_frame - _lastProgress > StallSeconds * _fps) {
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
            // Only the frames that are kept as pictures are drawn: software drawing of every frame would make
            // a run with pictures many times slower.
            std::vector<std::string> shots = PlanShots(sight, _frame + 1);
            if (_shots.Enabled() && !_options.draw) _game.Rt().SetDrawing(!shots.empty());
            Clock::time_point start = Clock::now();
            double shotMs = 0;
            bool goesOn = _frames.Step(frameSeconds, [&] {
                Clock::time_point taken = Clock::now();
                for (const std::string& label : shots) _shots.Take(label);
                shotMs = MillisecondsSince(taken);
            });
            double ms = MillisecondsSince(start) - shotMs;
            ++_frame;
            if (_options.draw && _levelStart >= 0 && _endFrame < 0)
                _drawn.push_back({static_cast<int>(sight.enemies.size()),
                                  _game.Rt().Module<hf::RenderSystem>().LastFrame().drawCalls, ms});
            if (!goesOn) {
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
        if (_levelStart >= 0) _report.time = static_cast<double>(_frame - _levelStart) / _fps;
        if (_firstKill >= 0 && _firstLevelUp >= 0)
            _report.firstLevelUp = static_cast<double>(_firstLevelUp - _firstKill) / _fps;
        if (_options.draw) SummariseDrawing();
    }

private:
    /// A later level is started as the location menu starts it: selected, then loaded in place of the
    /// level that a new profile begins with. Until then the bot sees no level.
    void ChooseLevel() {
        if (_options.level <= 1 && _options.restartAtTask < 0 && !_options.armed) return;
        hf::Container* app = _game.Host().AppContainer();
        if (!app) return;
        const std::type_info* state = app->Resolve<hive::IStateMachine<hive::IGameState>>().ActiveStateType();
        if (!state) return;
        auto& levels = app->Resolve<hive::ILevelManagerService>();
        bool inLobby = *state == typeid(hive::LobbyState);
        bool otherLevel =
            *state == typeid(hive::GameLoopState) && levels.CurrentLevelIndex() != _options.level - 1;
        if (!inLobby && !otherLevel) return;
        if (_options.armed && !_armed) {
            ArmAsCampaignPlayer(*app, _options.level);
            _armed = true;
        }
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

    /// The figures of the drawn frames of play, over all of them and over the peak fight's.
    void SummariseDrawing() {
        _report.drawn = true;
        if (_drawn.empty()) return;
        struct Sum {
            double calls = 0, ms = 0;
            int most = 0, frames = 0;
            void Add(const DrawnFrame& f) {
                calls += f.calls;
                ms += f.ms;
                most = std::max(most, f.calls);
                ++frames;
            }
        } all, peak;
        const int crowd = _report.peakEnemies * 4 / 5;
        for (const DrawnFrame& f : _drawn) {
            all.Add(f);
            if (f.enemies >= crowd) peak.Add(f);
        }
        _report.drawCalls = all.calls / all.frames;
        _report.maxDrawCalls = all.most;
        _report.fps = 1000.0 * all.frames / all.ms;
        _report.peakDrawCalls = peak.calls / peak.frames;
        _report.peakMaxDrawCalls = peak.most;
        _report.peakFps = 1000.0 * peak.frames / peak.ms;
    }

    long Frames(double seconds) const { return std::max(1L, std::lround(seconds * _fps)); }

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
        // A continue goes on at the task where the player fell; only a restart goes back to an earlier one.
        if (sight.inLevel) {
            if (sight.taskIndex < _taskIndex) ++_report.restarts;
            _taskIndex = sight.taskIndex;
        }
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
        if (_levelStart >= 0) {
            _report.peakEnemies = std::max(_report.peakEnemies, static_cast<int>(sight.enemies.size()));
            _report.task = sight.taskIndex;
            if (sight.loseWindow && !_sawLose) _report.deathTasks.push_back(sight.taskIndex);
            _sawLose = sight.loseWindow;
        }
        if (_endFrame >= 0) return;
        if (_playing && (sight.levelWon || sight.victoryWindow)) {
            End(Outcome::Won);
            _endFrame = _frame + Frames(AfterVictorySeconds);
        } else if (_bot.GaveUp()) {
            End(Outcome::Lost);
            _endFrame = _frame;
        }
    }

    /// The pictures to keep of the frame `frame`, which is about to be played after `sight`.
    std::vector<std::string> PlanShots(const Sight& sight, long frame) {
        std::vector<std::string> shots;
        if (!_shots.Enabled()) return shots;
        _perkFrames = sight.perkWindow ? _perkFrames + 1 : 0;
        _loseFrames = sight.loseWindow ? _loseFrames + 1 : 0;
        if (_levelStart >= 0) {
            long played = frame - _levelStart;
            if (played == _fps) shots.emplace_back("start");
            if (played > 0 && played % (ShotEverySeconds * _fps) == 0)
                shots.push_back(fmt::format("play-{:04}s", played / _fps));
        }
        // The landing and the cut scenes move fast: a picture every half second of them, and one of the
        // capsule in mid-fall.
        _sceneFrames = sight.cutScene ? _sceneFrames + 1 : 0;
        if (_sceneFrames % Frames(SceneShotSeconds) == 1)
            shots.push_back(fmt::format("{}-{:06}", sight.landing ? "landing" : "scene", frame));
        if (sight.landing && !_shotFall && sight.capsuleHeight && *sight.capsuleHeight > 3 &&
            *sight.capsuleHeight < 7) {
            _shotFall = true;
            shots.emplace_back("landing-fall");
        }
        // Each objective once its viewer has been presented and has flown to its place, with its pointer.
        if (sight.inLevel && sight.taskActive && !sight.cutScene && !sight.perkWindow && !sight.loseWindow &&
            sight.taskIndex != _shotTask) {
            if (_taskFrames++ == Frames(TaskShotSeconds)) {
                _shotTask = sight.taskIndex;
                shots.push_back(fmt::format("task-{:02}", sight.taskIndex));
            }
        } else {
            _taskFrames = 0;
        }
        // The biggest crowd so far, drawn again each time it grows by a half.
        if (static_cast<int>(sight.enemies.size()) > _peakShotEnemies * 3 / 2 + 4 && sight.inLevel &&
            !sight.cutScene) {
            _peakShotEnemies = static_cast<int>(sight.enemies.size());
            shots.emplace_back("peak");
        }
        if (_perkFrames == Frames(WindowShotSeconds)) shots.emplace_back("perk");
        if (_loseFrames == Frames(WindowShotSeconds)) shots.emplace_back("lose");
        if (_endFrame >= 0 && frame == _endFrame)
            shots.emplace_back(_report.outcome == Outcome::Won ? "victory" : "end");
        return shots;
    }

    /// A drawn frame of play: the enemies alive, its draw calls and the milliseconds it took.
    struct DrawnFrame {
        int enemies;
        int calls;
        double ms;
    };

    const PlaytestOptions& _options;
    FrameRunner& _frames;
    hive::GameLaunch& _game;
    PlayReport& _report;
    int _fps;
    std::vector<DrawnFrame> _drawn;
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
    int _taskIndex = 0;
    bool _armed = false;
    ProgressKey _progress{};
    int _lastHealth = -1;
    int _damage = 0;
    int _perkFrames = 0;
    int _peakShotEnemies = 0;
    bool _sawLose = false;
    int _loseFrames = 0;
    int _taskFrames = 0;
    int _shotTask = -1;
    bool _shotFall = false;
};

}  // namespace

void PlayRunningLevel(const PlaytestOptions& options, FrameRunner& frames, PlayReport& report) {
    LevelPlay(options, frames, report).Run();
}

PlayReport PlayLevel(const PlaytestOptions& options) {
    PlayReport report;
    report.level = options.level;
    report.seed = options.seed;
    ErrorCatcher errors;
    const bool drawing = !options.shotsFolder.empty() || options.draw;
    std::optional<RunFailure> failure =
        RunGame({.seed = options.seed, .drawn = drawing, .shots = options.shotsFolder}, errors,
                [&](FrameRunner& frames) { PlayRunningLevel(options, frames, report); });
    // A thrown error ends any run; a logged one fails a run that had not failed already.
    if (failure && (failure->thrown || !report.Failed())) {
        report.outcome = Outcome::Error;
        report.reason = failure->reason;
    }
    return report;
}

}  // namespace playtest
