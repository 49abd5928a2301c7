#include "Monkey.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "Bot.h"
#include "RunSupport.h"
#include "TouchPad.h"
#include "WorldReader.h"
#include "engine/core/Random.h"
#include "engine/inject/Container.h"
#include "engine/platform/TestPlatform.h"
#include "engine/platform/TouchInput.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"
#include "game/GameApp.h"
#include "game/flow/GameHost.h"
#include "game/flow/StateMachine.h"
#include "game/flow/states/GameLoopState.h"
#include "game/flow/states/LobbyState.h"

namespace playtest {

namespace {

constexpr int FramesPerSecond = 60;
constexpr double FrameSeconds = 1.0 / FramesPerSecond;
// The careful hand has this long to leave the screen that a burst left behind.
constexpr long LeaveFrames = 90L * FramesPerSecond;
// It taps a window at most this often, and only once the window has stood this long.
constexpr int TapEveryFrames = 30;
constexpr int SettleFrames = 24;
constexpr int MaxFingers = 5;

/// A run that has to end now: a logged error, a thrown one, a signal.
struct MonkeyError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One finger's way across the glass: down at `from` after `delay` frames, along to `to` over `frames`
/// frames, then up.
struct Stroke {
    int id = 0;
    hf::Vec2 from{0}, to{0};
    int delay = 0;
    int frames = 1;
    int at = -1;
};

enum class Place { None, Level, Lobby };

class Monkey {
public:
    Monkey(const PlaytestOptions& options, FrameRunner& frames, PlayReport& report)
        : _options(options),
          _frames(frames),
          _game(frames.Game()),
          _report(report),
          _random(options.seed * 104729 + 3),
          _reader(_game.Rt(), _game.Host()),
          _touch(_game.Rt().Module<hf::TouchInput>()),
          _ui(_game.Rt().Module<hf::UiModule>()) {}

    void Run() {
        while (_frame < _options.frames) {
            Burst();
            ++_report.bursts;
            Place place = Leave();
            if (place == Place::None) {
                _report.outcome = Outcome::Stalled;
                _report.reason = fmt::format("after burst {} (frame {}) the bot could not leave: {}",
                                             _report.bursts, _frame, Describe());
                return;
            }
            if (_frame < _options.frames) Errand(place);
        }
        _report.outcome = Outcome::Passed;
    }

private:
    // --- frames --------------------------------------------------------------------------------------

    void Frame(double seconds) {
        if (std::optional<std::string> halt = _frames.Halt()) throw MonkeyError(*halt);
        bool goesOn = _frames.Step(seconds);
        ++_frame;
        _report.frames = _frame;
        if (!goesOn) throw MonkeyError("the game quit");
        const std::type_info* state = GameState();
        if (state != _state) {
            _state = state;
            if (state && *state == typeid(hive::GameLoopState)) ++_report.levels;
            if (state && *state == typeid(hive::LobbyState)) ++_report.lobbies;
        }
    }

    /// Mostly a frame of 1/60 s; now and then anything from 1 ms to 2 s.
    double RandomStep() {
        if (_random.Value() < 0.85f) return FrameSeconds;
        return std::exp(_random.Range(std::log(0.001f), std::log(2.f)));
    }

    // --- the burst -----------------------------------------------------------------------------------

    void Burst() {
        int length = _random.Range(30, 900);
        for (int i = 0; i < length && _frame < _options.frames; ++i) {
            if (_strokes.size() < 2) Act();
            MoveFingers();
            Frame(RandomStep());
        }
        LiftAll();
    }

    void Act() {
        float roll = _random.Value();
        if (roll < 0.06f) {
            Tap(TapPoint(), 0);
        } else if (roll < 0.08f) {
            hf::Vec2 p = TapPoint();
            Tap(p, 0);
            Tap(p + hf::Vec2(_random.Range(-8.f, 8.f), _random.Range(-8.f, 8.f)), _random.Range(3, 8));
        } else if (roll < 0.10f) {
            // Two fingers at once: a pinch, a spread or a swipe.
            int frames = _random.Range(5, 40);
            Add(RandomPoint(), RandomPoint(), 0, frames);
            Add(RandomPoint(), RandomPoint(), _random.Range(0, 3), frames);
        } else if (roll < 0.12f) {
            // A thumb on the lower half, as on the stick.
            hf::Vec2 from = RandomPoint();
            from.y *= 0.5f;
            Add(from, from + hf::Vec2(_random.Range(-400.f, 400.f), _random.Range(-400.f, 400.f)), 0,
                _random.Range(5, 120));
        } else if (roll < 0.125f) {
            Background();
        } else if (roll < 0.13f) {
            Resize();
        }
    }

    hf::Vec2 RandomPoint() {
        hf::Vec2 size = _ui.ScreenUnits();
        return {_random.Range(0.f, size.x), _random.Range(0.f, size.y)};
    }

    /// Half the taps go where something takes them, so that the monkey gets about.
    hf::Vec2 TapPoint() {
        if (_random.Value() < 0.5f) return RandomPoint();
        std::vector<hf::Vec2> points;
        for (hf::Scene* scene : {&_game.Rt().Scenes().Active(), &_game.Rt().Scenes().Persistent()})
            for (auto& root : scene->Roots())
                for (hf::Button* button : root->GetComponentsInChildren<hf::Button>())
                    if (auto p = ButtonTapPoint(_ui, *button)) points.push_back(*p);
        if (points.empty()) return RandomPoint();
        return points[static_cast<size_t>(_random.Range(0, static_cast<int>(points.size())))];
    }

    void Tap(hf::Vec2 at, int delay) { Add(at, at, delay, _random.Range(1, 8)); }

    void Add(hf::Vec2 from, hf::Vec2 to, int delay, int frames) {
        if (_strokes.size() >= MaxFingers) return;
        int id = 3;  // the careful hand's thumb and finger are 1 and 2
        while (std::any_of(_strokes.begin(), _strokes.end(), [&](const Stroke& s) { return s.id == id; }))
            ++id;
        _strokes.push_back(Stroke{id, from, to, delay, std::max(1, frames)});
        ++_report.touches;
    }

    void MoveFingers() {
        for (Stroke& s : _strokes) {
            if (s.delay > 0) {
                --s.delay;
                continue;
            }
            ++s.at;
            float t = std::min(1.f, static_cast<float>(s.at) / static_cast<float>(s.frames));
            hf::Vec2 p = s.from + (s.to - s.from) * t;
            hf::TouchPhase phase = s.at == 0          ? hf::TouchPhase::Began
                                   : s.at >= s.frames ? hf::TouchPhase::Ended
                                                      : hf::TouchPhase::Moved;
            _touch.Push(hf::TouchEvent{s.id, p, phase});
        }
        std::erase_if(_strokes, [](const Stroke& s) { return s.at >= s.frames; });
    }

    /// Lifts every finger on the glass.
    void LiftAll() {
        for (const Stroke& s : _strokes)
            if (s.at >= 0) _touch.Push(hf::TouchEvent{s.id, s.to, hf::TouchPhase::Ended});
        _strokes.clear();
    }

    /// The app goes to the background and comes back: the fingers are lost with the focus, no frames run
    /// while it is away, and the first frame back carries the time away.
    void Background() {
        _touch.NotifyFocusLost();
        _strokes.clear();
        hf::Runtime& runtime = _game.Rt();
        runtime.SetPaused(true);
        double away = std::exp(_random.Range(std::log(0.05f), std::log(30.f)));
        _frames.Clock().Advance(away);
        runtime.SetPaused(false);
        ++_report.pauses;
        Frame(std::min(away, 2.0));
    }

    /// The window takes another shape, now and then back to the phone's.
    void Resize() {
        int width = 1080, height = 2360;
        if (_random.Value() < 0.8f) {
            width = _random.Range(240, 2200);
            height = _random.Range(320, 2600);
        }
        _ui.SetScreen(hf::ScreenMetrics::ForWindow(width, height));
        ++_report.resizes;
    }

    // --- the careful hand ----------------------------------------------------------------------------

    /// Where the game stands when a player could carry on from it: a level being played, or the lobby
    /// with nothing over its tabs.
    Place Home(const Sight& s) {
        const std::type_info* state = GameState();
        if (!state) return Place::None;
        if (*state == typeid(hive::GameLoopState)) {
            bool window = s.perkWindow || s.loseWindow || s.victoryWindow || s.pauseWindow || OtherWindow();
            return s.inLevel && s.hasPlayer && s.pauseButton && !window ? Place::Level : Place::None;
        }
        if (*state == typeid(hive::LobbyState)) {
            if (LobbySequenceRuns(_game.Rt()) || LiftedTutorialButton(_game.Rt()) || OtherWindow())
                return Place::None;
            return Tappable("TabBar/Tabs/Location") ? Place::Lobby : Place::None;
        }
        return Place::None;
    }

    const std::type_info* GameState() {
        hf::Container* app = _game.Host().AppContainer();
        return app ? app->Resolve<hive::IStateMachine<hive::IGameState>>().ActiveStateType() : nullptr;
    }

    /// A window that closes with a button, still standing.
    bool OtherWindow() { return !WindowButtons().empty() || FindOnScreen(_game.Rt(), "ChooseSkillWindow"); }

    /// The buttons that close or answer the windows on top now, in the order a careful player tries them.
    std::vector<hf::Vec2> WindowButtons() {
        static constexpr const char* Paths[] = {
            "ExitGameWindow/Popup/Panel/CloseButton",  "SettingsWindow/Popup/Panel/CloseButton",
            "InfoWindow/Popup/Panel/CloseButton",      "WeaponSpecsWindow/Popup/Panel/CloseButton",
            "NewWeaponWindow/Popup/Panel/CloseButton", "PauseWindow/Popup/Panel/ContinueButton",
            "VictoryWindow/Popup/Panel/RestartButton",
        };
        std::vector<hf::Vec2> points;
        for (const char* path : Paths)
            if (auto p = Tappable(path)) points.push_back(*p);
        return points;
    }

    /// Where a finger takes the button at `path` now; of several such buttons, the one on top.
    std::optional<hf::Vec2> Tappable(std::string_view path) {
        for (hf::SceneObject* o : AllOnScreen(_game.Rt(), path))
            if (hf::Button* button = o->GetComponent<hf::Button>())
                if (auto point = ButtonTapPoint(_ui, *button)) return point;
        return std::nullopt;
    }

    /// What the careful hand taps now, beyond what the bot does in a level: a tutorial's lifted button,
    /// a window's way out, and the defeat's restart once the bot will not continue.
    std::optional<hf::Vec2> Unblock(const Sight& s, const Bot& bot) {
        if (hf::Button* lifted = LiftedTutorialButton(_game.Rt()))
            if (auto p = ButtonTapPoint(_ui, *lifted)) return p;
        auto buttons = WindowButtons();
        if (!buttons.empty()) return buttons.front();
        if (s.loseWindow && (bot.GaveUp() || !s.continueButton))
            return Tappable("LoseWindow/Popup/Panel/RestartButton");
        return std::nullopt;
    }

    /// The careful hand for up to `frames` frames: the bot plays a level and answers its windows, and the
    /// rest is unblocked; `until` ends it early. Returns where it stands at the end.
    template <class Until>
    Place Careful(long frames, Until until) {
        TouchPad pad(_touch);
        Bot bot(BotSettings{.maxContinues = 1000}, _options.seed * 7919 + 17 + _bots++,
                GroundBlocked(_game.Rt()), GroundPath(_game.Rt()));
        int sinceTap = TapEveryFrames;
        int standing = 0;
        for (long i = 0; i < frames; ++i) {
            Sight s = _reader.Read();
            Place place = Home(s);
            if (until(s, place)) {
                pad.Stick(std::nullopt, 0, false, std::nullopt);
                pad.BeginFrame();
                return place;
            }
            pad.BeginFrame();
            Intent intent = bot.Decide(s);
            std::optional<hf::Vec2> tap = intent.tap;
            standing = place == Place::None ? standing + 1 : 0;
            if (!tap && standing > SettleFrames && sinceTap >= TapEveryFrames) tap = Unblock(s, bot);
            if (tap) {
                pad.Tap(*tap);
                sinceTap = 0;
            }
            ++sinceTap;
            pad.Stick(s.stickAnchor, s.stickRadius, s.stickHeld, intent.stick);
            Frame(FrameSeconds);
        }
        pad.Stick(std::nullopt, 0, false, std::nullopt);
        pad.BeginFrame();
        return Home(_reader.Read());
    }

    /// After a burst: back into a level or the lobby.
    Place Leave() {
        Place place = Careful(LeaveFrames, [](const Sight&, Place p) { return p != Place::None; });
        if (place != Place::None) ++_report.recoveries;
        return place;
    }

    /// Between bursts the monkey gets about: the bot plays on for a while (and may win, which leads to the
    /// lobby), or the lobby starts the selected level.
    void Errand(Place place) {
        if (place == Place::Level && _random.Value() < 0.7f) {
            long frames = _random.Range(3, 40) * FramesPerSecond;
            Careful(frames, [this](const Sight&, Place) { return _frame >= _options.frames; });
        } else if (place == Place::Lobby && _random.Value() < 0.5f) {
            StartLevel();
        }
    }

    void StartLevel() {
        int sinceTap = TapEveryFrames;
        for (long i = 0; i < LeaveFrames && _frame < _options.frames; ++i) {
            const std::type_info* state = GameState();
            if (state && *state != typeid(hive::LobbyState)) return;
            if (++sinceTap >= TapEveryFrames) {
                std::optional<hf::Vec2> tap = Tappable("LocationMenu/StartButton");
                if (!tap) tap = Tappable("TabBar/Tabs/Location");
                if (!tap || _random.Value() < 0.2f) tap = Tappable("Selector/PrewButton");
                if (tap) {
                    Tap(*tap, 0);
                    sinceTap = 0;
                }
            }
            MoveFingers();
            Frame(FrameSeconds);
        }
        LiftAll();
    }

    /// The screen the bot could not leave, as a developer would want it described.
    std::string Describe() {
        Sight s = _reader.Read();
        const std::type_info* state = GameState();
        std::vector<std::string> windows;
        for (hf::Scene* scene : {&_game.Rt().Scenes().Active(), &_game.Rt().Scenes().Persistent()})
            for (auto& root : scene->Roots())
                for (auto* rect : root->GetComponentsInChildren<hf::RectTransform>())
                    if (rect->Object().ActiveInHierarchy() && rect->Object().Name().ends_with("Window"))
                        windows.push_back(rect->Object().Path());
        hf::Vec2 size = _ui.ScreenUnits();
        return fmt::format(
            "state {}, in level {}, player {}, perk {}, lose {}, victory {}, pause {}, cut scene {}, "
            "screen {:.0f}x{:.0f}, windows [{}]",
            state ? state->name() : "none", s.inLevel, s.hasPlayer, s.perkWindow, s.loseWindow,
            s.victoryWindow, s.pauseWindow, s.cutScene, size.x, size.y, fmt::join(windows, ", "));
    }

    const PlaytestOptions& _options;
    FrameRunner& _frames;
    hive::GameLaunch& _game;
    PlayReport& _report;
    hf::Random _random;
    WorldReader _reader;
    hf::TouchInput& _touch;
    hf::UiModule& _ui;
    std::vector<Stroke> _strokes;
    long _frame = 0;
    int _bots = 0;
    const std::type_info* _state = nullptr;
};

}  // namespace

PlayReport RunMonkey(const PlaytestOptions& options) {
    PlayReport report;
    report.mode = "monkey";
    report.seed = options.seed;
    ErrorCatcher errors;
    std::optional<RunFailure> failure = RunGame({.seed = options.seed}, errors, [&](FrameRunner& frames) {
        try {
            Monkey(options, frames, report).Run();
        } catch (const MonkeyError& e) {
            report.outcome = Outcome::Error;
            report.reason = fmt::format("frame {}: {}", report.frames, e.what());
        }
    });
    if (failure && (failure->thrown || !report.Failed())) {
        report.outcome = Outcome::Error;
        report.reason =
            failure->thrown ? fmt::format("frame {}: {}", report.frames, failure->reason) : failure->reason;
    }
    return report;
}

}  // namespace playtest
