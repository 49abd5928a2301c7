#include "Gallery.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string_view>

#include "Bot.h"
#include "RunSupport.h"
#include "TouchPad.h"
#include "WorldReader.h"
#include "engine/platform/TestPlatform.h"
#include "engine/platform/TouchInput.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiModule.h"
#include "game/GameApp.h"
#include "game/ui/skills/SkillsChooseWindow.h"
#include "game/ui/windows/NewWeaponWindow.h"

namespace playtest {

namespace {

constexpr double FrameSeconds = 1.0 / 60.0;

/// A step of the walk that could not be made.
struct WalkError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The walk on one launched game: frames at a fixed step, taps on what stands on the screen, the bot for
/// the fighting, and a picture where the walk stops to look.
class Walk {
public:
    Walk(hive::GameLaunch& game, hf::TestPlatform& clock, const ErrorCatcher& errors, ShotTaker& shots,
         std::string suffix, uint64_t seed)
        : _game(game),
          _clock(clock),
          _errors(errors),
          _shots(shots),
          _suffix(std::move(suffix)),
          _seed(seed),
          _reader(game.Rt(), game.Host()),
          _pad(game.Rt().Module<hf::TouchInput>()) {}

    void Run() {
        FirstLevel();
        Lobby();
    }

private:
    void FirstLevel() {
        Landing("the first level");
        Shot("level-hud");
        Tap("GameHud/Top/PauseButton");
        Wait(0.5);
        Shot("pause");
        Tap("PauseWindow/Popup/Panel/SettingsButton");
        Wait(0.5);
        Shot("settings");
        Tap("SettingsWindow/Popup/Panel/CloseButton");
        Wait(0.4);
        Tap("PauseWindow/Popup/Panel/RestartButton");
        Wait(0.5);
        Shot("exit");
        Tap("ExitGameWindow/Popup/Panel/CloseButton");
        Wait(0.4);
        Tap("PauseWindow/Popup/Panel/ContinueButton");
        Wait(0.5);
        // A careless thumb walks into the swarm from the first wave on, so a death always comes before the
        // level is won; the continue brings the player back for a level-up.
        Play([](const Sight& s) { return s.loseWindow && s.continueButton.has_value(); }, true, 240,
             "a death");
        Wait(0.8);
        Shot("lose");
        Play([](const Sight& s) { return s.perkWindow && !s.perkChoices.empty(); }, false, 240, "a level-up");
        Wait(0.8);
        Shot("perk");
        Play([](const Sight& s) { return s.levelWon || s.victoryWindow; }, false, 900, "the victory");
        Wait(2.5);
        Shot("victory");
        Tap("VictoryWindow/Popup/Panel/RestartButton", 10);
    }

    void Lobby() {
        WaitForObject("LastLevelInfoWindow", 60);
        Wait(1.3);
        Shot("lobby-reward");
        // The start-up sequence: the rest of the reward, then the first-steps tutorials, whose last step
        // starts the second level.
        Sequence();
        Landing("the second level");
        Shot("level2-hud");
        Play([](const Sight& s) { return s.levelWon || s.victoryWindow; }, false, 900, "the second victory");
        Wait(2.5);
        Tap("VictoryWindow/Popup/Panel/RestartButton", 10);
        WaitForObject("LastLevelInfoWindow", 60);
        Sequence();
        Wait(0.5);
        Shot("lobby-location");
        Tap("Selector/NextButton");
        Wait(0.6);
        Shot("lobby-locked");
        for (int i = 0; i < 6; ++i) {
            Tap("Selector/NextButton");
            Wait(0.5);
        }
        Shot("lobby-coming-soon");
        Tap("TabBar/Tabs/Weapons");
        Wait(0.6);
        Shot("lobby-weapons");
        TapFirstCard();
        Wait(0.6);
        Shot("weapon-specs");
        Tap("WeaponSpecsWindow/Popup/Panel/CloseButton");
        Wait(0.5);
        Tap("TabBar/Tabs/Skills");
        Wait(0.6);
        Shot("lobby-skills");
    }

    /// The level's opening: the capsule comes down and the bot answers the move hint; then the fight starts.
    void Landing(const std::string& level) {
        std::string what = level + " to start";
        WaitFor([](const Sight& s) { return s.inLevel; }, 60, what.c_str());
        Play([](const Sight& s) { return s.inLevel && s.hasPlayer && s.taskIndex >= 1 && !s.cutScene; },
             false, 60, "the end of the landing");
        Wait(1.5);
    }

    /// A new-weapon window that still waits for an answer.
    bool NewWeaponWindowOpen() {
        hf::SceneObject* o = Find("NewWeaponWindow");
        if (!o) return false;
        auto* window = o->GetComponent<hive::NewWeaponWindow>();
        return window && !window->IsClosed();
    }

    /// The first weapon card of the weapons tab, which opens its specs.
    void TapFirstCard() {
        hf::SceneObject* content = Find("WeaponsMenu/Scroll/Viewport/Content");
        if (!content) throw WalkError("no weapon cards");
        auto& ui = _game.Rt().Module<hf::UiModule>();
        // A card takes its tap on its body, the first button inside it.
        for (auto& child : content->Children())
            if (auto* button = child->GetComponentInChildren<hf::Button>())
                if (auto point = ButtonTapPoint(ui, *button)) {
                    _pad.Tap(*point);
                    Frame();
                    Frame();
                    return;
                }
        throw WalkError("no weapon card to tap");
    }

    hf::Button* LiftedButton() { return LiftedTutorialButton(_game.Rt()); }

    /// Follows the lobby's start-up sequence to its end or until it starts a level: windows it opens are
    /// pictured and answered, and each tutorial step is pictured and its lifted button tapped.
    void Sequence() {
        auto& ui = _game.Rt().Module<hf::UiModule>();
        Wait(0.2);
        int steps = 0;
        bool roulette = false;
        for (int frame = 0; frame < 60 * 120; ++frame) {
            if (NewWeaponWindowOpen()) {
                Wait(0.6);
                Shot("new-weapon");
                Tap("NewWeaponWindow/Popup/Panel/CloseButton");
                continue;
            }
            if (!roulette && Has("ChooseSkillWindow")) {
                Wait(2.5);
                Shot("skill-roulette");
                roulette = true;
                continue;
            }
            if (hf::Button* button = LiftedButton()) {
                Wait(0.7);
                if (auto point = ButtonTapPoint(ui, *button)) {
                    Shot("tutorial-" + std::to_string(++steps));
                    _pad.Tap(*point);
                    Frame();
                    Frame();
                    Wait(0.8);
                    continue;
                }
            }
            if (!SequenceRuns() && !Has("ChooseSkillWindow")) return;
            if (!Has("LobbyHud") && !Has("LobbyHud_Tutorials")) return;
            Frame();
        }
        throw WalkError("the lobby's start-up sequence did not end");
    }

    bool SequenceRuns() { return LobbySequenceRuns(_game.Rt()); }

    void Frame() {
        if (!_errors.First().empty()) throw WalkError("logged error: " + _errors.First());
        if (StopRequested()) throw WalkError(StoppedReason);
        _pad.BeginFrame();
        _clock.Advance(FrameSeconds);
        _game.Rt().Step(FrameSeconds);
        if (hf::Window* window = _game.GetApp().GetWindow()) window->Swap();
    }
    void Wait(double seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60)); ++i) Frame();
    }
    void Shot(const std::string& label) { _shots.Take(label + "-" + _suffix); }

    hf::SceneObject* Find(std::string_view path) { return FindOnScreen(_game.Rt(), path); }
    bool Has(std::string_view path) { return Find(path) != nullptr; }

    void WaitForObject(std::string_view path, double seconds) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (Has(path)) return;
            Frame();
        }
        throw WalkError("no " + std::string(path) + " within " + std::to_string(seconds) + " s");
    }

    /// Waits until the button at `path` takes a finger, then taps it.
    void Tap(std::string_view path, double seconds = 3) {
        auto& ui = _game.Rt().Module<hf::UiModule>();
        for (int i = 0; i < seconds * 60; ++i) {
            if (hf::SceneObject* o = Find(path))
                if (auto* button = o->GetComponent<hf::Button>())
                    if (auto point = ButtonTapPoint(ui, *button)) {
                        _pad.Tap(*point);
                        Frame();
                        Frame();
                        return;
                    }
            Frame();
        }
        throw WalkError("could not tap " + std::string(path));
    }

    void WaitFor(const std::function<bool(const Sight&)>& done, double seconds, const char* what) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done(_reader.Read())) return;
            Frame();
        }
        throw WalkError(std::string("waited in vain for ") + what);
    }

    /// The bot plays until `done`; careless, it walks into the enemies.
    void Play(const std::function<bool(const Sight&)>& done, bool careless, double seconds,
              const char* what) {
        hf::Runtime& runtime = _game.Rt();
        // Nobody looks at the fighting: its frames are not drawn, which makes the walk many times faster.
        bool drawing = runtime.Drawing();
        runtime.SetDrawing(false);
        struct Restore {
            hf::Runtime& runtime;
            bool drawing;
            ~Restore() { runtime.SetDrawing(drawing); }
        } restore{runtime, drawing};
        Bot bot(BotSettings{.careless = careless}, _seed * 7919 + 17 + _bots++, GroundBlocked(runtime),
                GroundPath(runtime));
        for (int i = 0; i < seconds * 60; ++i) {
            Sight sight = _reader.Read();
            if (done(sight)) {
                _pad.Stick(std::nullopt, 0, false, std::nullopt);
                return;
            }
            Intent intent = bot.Decide(sight);
            _pad.BeginFrame();
            _pad.Stick(sight.stickAnchor, sight.stickRadius, sight.stickHeld, intent.stick);
            if (intent.tap) _pad.Tap(*intent.tap);
            if (!_errors.First().empty()) throw WalkError("logged error: " + _errors.First());
            if (StopRequested()) throw WalkError(StoppedReason);
            _clock.Advance(FrameSeconds);
            runtime.Step(FrameSeconds);
            if (hf::Window* window = _game.GetApp().GetWindow()) window->Swap();
        }
        throw WalkError(std::string("the bot did not reach ") + what);
    }

    hive::GameLaunch& _game;
    hf::TestPlatform& _clock;
    const ErrorCatcher& _errors;
    ShotTaker& _shots;
    std::string _suffix;
    uint64_t _seed;
    WorldReader _reader;
    TouchPad _pad;
    int _bots = 0;
};

}  // namespace

PlayReport RunGallery(const PlaytestOptions& options) {
    PlayReport report;
    report.mode = "gallery";
    report.seed = options.seed;
    report.outcome = Outcome::Won;
    ErrorCatcher errors;
    if (options.shotsFolder.empty()) {
        report.outcome = Outcome::Error;
        report.reason = "the gallery needs --shots DIR";
        return report;
    }
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    std::filesystem::create_directories(options.shotsFolder);
    struct Shape {
        int width, height;
    };
    for (Shape shape : {Shape{1080, 1920}, Shape{540, 1180}}) {
        try {
            DataFolder data;
            auto platform = std::make_unique<hf::TestPlatform>();
            hf::TestPlatform& clock = *platform;
            hive::GameLaunchOptions launch;
            launch.dataFolder = data.Path();
            launch.seed = options.seed;
            launch.randomSeed = false;
            launch.platform = std::move(platform);
            launch.app.window.width = shape.width;
            launch.app.window.height = shape.height;
            hive::GameLaunch game(std::move(launch));
            ShotTaker shots(options.shotsFolder, game.GetApp().GetWindow());
            game.LoadFirstScene();
            Walk(game, clock, errors, shots, fmt::format("{}x{}", shape.width, shape.height), options.seed)
                .Run();
            report.shots += shots.Count();
            game.Finish();
        } catch (const std::exception& e) {
            report.outcome = Outcome::Error;
            report.reason = fmt::format("{}x{}: {}", shape.width, shape.height, e.what());
            return report;
        }
    }
    if (!errors.First().empty()) {
        report.outcome = Outcome::Error;
        report.reason = "logged error: " + errors.First();
    }
    return report;
}

}  // namespace playtest
