#include "Gallery.h"

#include <memory>
#include <string>

#include "RunSupport.h"
#include "Walker.h"
#include "engine/platform/TestPlatform.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Selectable.h"
#include "game/GameApp.h"

namespace playtest {

namespace {

/// The gallery's walk on one launched game: a picture wherever it stops to look.
class Walk : public Walker {
public:
    Walk(FrameRunner& frames, ShotTaker& shots, std::string suffix, uint64_t seed)
        : Walker(frames, seed), _shots(shots), _suffix(std::move(suffix)) {}

    void Run() {
        FirstLevel();
        Lobby();
    }

protected:
    void Look(const std::string& label) override { Shot(label); }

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
        // On to the end of the list, a picture of each entry: the locked levels, then the coming-soon ones.
        for (int step = 2; step <= 7; ++step) {
            Tap("Selector/NextButton");
            Wait(0.6);
            Shot(step == 7 ? std::string("lobby-coming-soon") : fmt::format("lobby-location-{}", step));
        }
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

    /// The first weapon card of the weapons tab, which opens its specs.
    void TapFirstCard() {
        hf::SceneObject* content = Find("WeaponsMenu/Scroll/Viewport/Content");
        if (!content) throw WalkError("no weapon cards");
        // A card takes its tap on its body, the first button inside it.
        for (auto& child : content->Children())
            if (auto* button = child->GetComponentInChildren<hf::Button>())
                if (TapButton(*button)) return;
        throw WalkError("no weapon card to tap");
    }

    void Shot(const std::string& label) { _shots.Take(label + "-" + _suffix); }

    ShotTaker& _shots;
    std::string _suffix;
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
    struct Shape {
        int width, height;
    };
    for (Shape shape : {Shape{1080, 1920}, Shape{540, 1180}}) {
        const std::string suffix = fmt::format("{}x{}", shape.width, shape.height);
        std::optional<RunFailure> failure =
            RunGame({.seed = options.seed,
                     .drawn = true,
                     .shots = options.shotsFolder,
                     .width = shape.width,
                     .height = shape.height},
                    errors, [&](FrameRunner& frames) {
                        ShotTaker shots(options.shotsFolder, frames.Game().GetApp().GetWindow());
                        Walk(frames, shots, suffix, options.seed).Run();
                        report.shots += shots.Count();
                    });
        // A logged error fails the gallery once every shape is walked; a thrown one at once.
        if (failure && failure->thrown) {
            report.outcome = Outcome::Error;
            report.reason = suffix + ": " + failure->reason;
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
