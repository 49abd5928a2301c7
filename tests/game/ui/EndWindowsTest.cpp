#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/HudTestSupport.h"
#include "game/ui/perks/PerkSlotView.h"
#include "game/ui/perks/PerkSlotsContainerView.h"
#include "game/ui/widgets/TextCounterChanger.h"
#include "game/ui/windows/PauseWindow.h"
#include "game/ui/windows/VictoryWindow.h"

namespace hive::test {
namespace {

class EndWindowsTest : public HudTest {
protected:
    static hf::SceneObject& At(hf::Component& window, const char* path) {
        hf::SceneObject* o = window.Object().Find(path);
        EXPECT_NE(o, nullptr) << path;
        return *o;
    }
    static hf::Button& ButtonAt(hf::Component& window, const char* path) {
        return *At(window, path).GetComponent<hf::Button>();
    }
    static std::string Count(hf::Component& window, const char* counter) {
        return At(window, (std::string("Popup/Panel/EndStats/") + counter + "/Body/Value").c_str())
            .GetComponent<hf::Text>()
            ->GetText();
    }
    /// Real seconds until the restart button shows, stepping 1/60 s at a time.
    double SecondsUntilRestartShows(hf::Component& window) {
        hf::SceneObject& restart = At(window, "Popup/Panel/RestartButton");
        for (int frame = 1; frame < 600; ++frame) {
            Step();
            if (restart.ActiveSelf()) return frame / 60.0;
        }
        return -1;
    }
};

// The counters of the non-zero amounts come in one after the other, coins first, each with a whoosh, and
// count up; only then does the restart button show. The game stands still meanwhile.
TEST_F(EndWindowsTest, TheRewardIsCountedInBeforeTheWayOnShows) {
    BuildLevel();
    Rt().SetTimeScale(0);
    struct Case {
        RewardContainer reward;
        bool coinsShown, gemsShown;
        double restartAfter;  // seconds, within 0.1
    } cases[] = {
        // 0.5 wait, the coins pop in (0.25) and count a full second, then the last 0.5 wait.
        {{400, 20}, true, true, 2.3},
        {{0, 3}, false, true, 1.3},
        {{0, 0}, false, false, 1.0},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.restartAfter);
        _log.clear();
        auto& window = Open<VictoryWindow>(WindowTypeId::VictoryWindow);
        window.Init(c.reward);
        EXPECT_EQ(At(window, "Popup/Panel/EndStats/Coins").ActiveSelf(), c.coinsShown);
        EXPECT_EQ(At(window, "Popup/Panel/EndStats/Gems").ActiveSelf(), c.gemsShown);
        EXPECT_EQ(Count(window, "Coins"), "x0");
        EXPECT_NEAR(SecondsUntilRestartShows(window), c.restartAfter, 0.1);
        if (c.coinsShown) {
            EXPECT_EQ(Count(window, "Coins"), "x" + std::to_string(c.reward.CoinsRewards));
        }
        if (c.gemsShown) {
            EXPECT_EQ(Count(window, "Gems"), "x" + std::to_string(c.reward.GemsRewards));
        }
        std::vector<std::string> feedback{"Victory", "MediumImpact"};
        for (bool shown : {c.coinsShown, c.gemsShown})
            if (shown) feedback.push_back("Whoosh");
        EXPECT_EQ(_log, feedback);
        window.Object().Destroy();
        Step();
    }
}

// A count lasts its change time times the speed; a count of no length shows its target at once.
TEST_F(EndWindowsTest, ACounterCountsInProportionToItsAmount) {
    BuildLevel();
    auto& counter = *Make("UI/Widgets/RewardCounter").Find("Body/Value")->GetComponent<TextCounterChanger>();
    counter.SetPrefix("x");
    struct Case {
        int target;
        float speedMult;
        int frames;  // until the count has ended
    } cases[] = {{400, 1, 61}, {20, 0.1f, 7}, {5, 0, 1}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.target);
        counter.ForceChangeValue(0);
        counter.ChangeValue(c.target, c.speedMult);
        int frames = 0;
        while (counter.IsActive() && frames < 200) {
            Step();
            ++frames;
        }
        EXPECT_NEAR(frames, c.frames, 1);
        EXPECT_EQ(counter.CurrentValue(), c.target);
        EXPECT_EQ(counter.Object().GetComponent<hf::Text>()->GetText(), "x" + std::to_string(c.target));
    }
}

// Once a restart or a continue is taken, the end window ignores every further click.
TEST_F(EndWindowsTest, TheFirstRestartOrContinueIsTheOnlyOne) {
    BuildLevel();
    auto& victory = Open<VictoryWindow>(WindowTypeId::VictoryWindow);
    victory.Init({10, 0});
    SecondsUntilRestartShows(victory);
    ButtonAt(victory, "Popup/Panel/RestartButton").Press();
    ButtonAt(victory, "Popup/Panel/RestartButton").Press();
    EXPECT_EQ(_states.entered, std::vector<std::string>{"Restart"});
    EXPECT_EQ(_analytics.events, std::vector<std::string>{"flow restart victory"});

    _states.entered.clear();
    auto& lose = Open<LoseWindow>(WindowTypeId::LoseWindow);
    lose.Init({4, 0});
    EXPECT_FALSE(At(lose, "Popup/Panel/RestartButton").ActiveSelf());
    ButtonAt(lose, "Popup/Panel/ContinueButton").Press();
    ButtonAt(lose, "Popup/Panel/ContinueButton").Press();
    SecondsUntilRestartShows(lose);
    ButtonAt(lose, "Popup/Panel/RestartButton").Press();
    EXPECT_EQ(_states.entered, std::vector<std::string>{"Continue"});
}

// Continue asks for play once; the pause state's exit then hides the window, which ignores continue.
// Restart goes through the exit window: back returns to the pause window, confirm restarts once.
TEST_F(EndWindowsTest, ThePauseWindowResumesOrRestartsAfterAConfirmation) {
    BuildLevel();
    Rt().SetTimeScale(0);
    _loop->perks->AddPerk(PerkOf(PerkChainTypeID::Damage, 1));
    auto& pause = Open<PauseWindow>(WindowTypeId::PauseWindow);
    pause.Init();
    EXPECT_EQ(_analytics.events.back(), "pause open");
    auto& slots = *At(pause, "Popup/Panel/PerkSlots").GetComponent<PerkSlotsContainerView>();
    EXPECT_EQ(slots.SkillsSlots()[0]->PerkChainStaticData,
              &StaticData().ForPerkChain(PerkChainTypeID::Damage));

    ButtonAt(pause, "Popup/Panel/RestartButton").Press();
    ASSERT_EQ(UiRootObject().ChildCount(), 2u);
    auto& exit = *UiRootObject().Children()[1]->GetComponent<ExitGameWindow>();
    hf::Ref<hf::SceneObject> exitObject = &exit.Object();
    ButtonAt(exit, "Popup/Panel/CloseButton").Press();
    StepSeconds(0.3);
    EXPECT_FALSE(exitObject);
    EXPECT_TRUE(_states.entered.empty());

    ButtonAt(pause, "Popup/Panel/RestartButton").Press();
    auto& confirm = *UiRootObject().Children().back()->GetComponent<ExitGameWindow>();
    ButtonAt(confirm, "Popup/Panel/ConfirmButton").Press();
    ButtonAt(confirm, "Popup/Panel/ConfirmButton").Press();
    ButtonAt(confirm, "Popup/Panel/CloseButton").Press();
    EXPECT_EQ(_states.entered, std::vector<std::string>{"Restart"});
    EXPECT_EQ(_analytics.events.back(), "flow restart pause");
    EXPECT_FALSE(confirm.IsClosed());

    _states.entered.clear();
    ButtonAt(pause, "Popup/Panel/ContinueButton").Press();
    pause.Hide();
    ButtonAt(pause, "Popup/Panel/ContinueButton").Press();
    ButtonAt(pause, "Popup/Panel/CloseButton").Press();
    EXPECT_EQ(_states.entered, std::vector<std::string>{"Play"});
    hf::Ref<hf::SceneObject> pauseObject = &pause.Object();
    StepSeconds(0.3);
    EXPECT_FALSE(pauseObject);
}

// The restart question goes with the pause window it came from: a second finger on restart asks once,
// and a pause that ends under an open question (a finger on continue in the same moment) closes it too.
TEST_F(EndWindowsTest, TheRestartQuestionGoesWithThePauseWindow) {
    BuildLevel();
    Rt().SetTimeScale(0);
    auto& pause = Open<PauseWindow>(WindowTypeId::PauseWindow);
    pause.Init();
    ButtonAt(pause, "Popup/Panel/RestartButton").Press();
    ButtonAt(pause, "Popup/Panel/RestartButton").Press();
    ASSERT_EQ(UiRootObject().ChildCount(), 2u);
    auto& exit = *UiRootObject().Children()[1]->GetComponent<ExitGameWindow>();
    hf::Ref<hf::SceneObject> exitObject = &exit.Object(), pauseObject = &pause.Object();
    pause.Hide();
    EXPECT_TRUE(exit.IsClosed());
    ButtonAt(exit, "Popup/Panel/ConfirmButton").Press();
    StepSeconds(0.3);
    EXPECT_FALSE(pauseObject);
    EXPECT_FALSE(exitObject);
    EXPECT_TRUE(_states.entered.empty());
}

// A double tap on settings opens one settings window.
TEST_F(EndWindowsTest, ThePauseWindowOpensOneSettingsWindow) {
    BuildLevel();
    Rt().SetTimeScale(0);
    auto& pause = Open<PauseWindow>(WindowTypeId::PauseWindow);
    pause.Init();
    ButtonAt(pause, "Popup/Panel/SettingsButton").Press();
    ButtonAt(pause, "Popup/Panel/SettingsButton").Press();
    EXPECT_EQ(UiRootObject().ChildCount(), 2u);
}

}  // namespace
}  // namespace hive::test
