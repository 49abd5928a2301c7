#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/HudTestSupport.h"
#include "game/ui/hud/ExperienceProgressBar.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/hud/NotificationsViewer.h"

namespace hive::test {
namespace {

class GameHudTest : public HudTest {
protected:
    GameHud& MakeHud() {
        auto& hud = *Make("Hud/GameHud").GetComponent<GameHud>();
        hud.Init();
        Step();
        return hud;
    }
    static std::string TextAt(hf::Component& root, const char* path) {
        return root.Object().Find(path)->GetComponent<hf::Text>()->GetText();
    }
    static float Width(hf::Component& root, const char* path) {
        return root.Object().Find(path)->GetComponent<hf::RectTransform>()->SizeDelta().x;
    }
    static std::string State(hf::SceneObject& object) {
        return object.GetComponent<hf::Animator>()->GetCurrentStateInfo(0).name;
    }
    /// Gains experience until the next level-up has been reported.
    void LevelUpOnce() {
        int level = _loop->experience->CurrentExperienceLevel();
        while (_loop->experience->CurrentExperienceLevel() == level)
            _loop->experience->GetExpForPickable(PickableItemTypeID::ExpBig);
    }
};

constexpr const char* Bar = "Top/ExperienceBar";

// A small gain jumps; a larger one previews the target at once and fills toward it in real time, and
// the percent text rounds down.
TEST_F(GameHudTest, TheExperienceBarFillsTowardEachGainInRealTime) {
    BuildLevel();
    Rt().SetTimeScale(0);
    auto& hud = MakeHud();
    ExperienceProgressBar& bar = hud.ExperienceBar();
    const float full = 870;
    EXPECT_EQ(TextAt(hud, "Top/ExperienceBar/Body/Frame/Percent"), "0%");
    EXPECT_EQ(TextAt(hud, "Top/ExperienceBar/Body/Badge/Level"), "0");
    // Within the jump threshold: no preview, the bar shows the controller's own fraction.
    bar.OnExperienceChanged(0.02f);
    EXPECT_FALSE(bar.IsFilling());
    EXPECT_FALSE(hud.Object().Find("Top/ExperienceBar/Body/Frame/Preview")->ActiveSelf());
    struct Case {
        float target;
        const char* percent;
    } cases[] = {{0.29f, "29%"}, {0.5f, "50%"}, {0.999f, "99%"}};
    float from = 0;
    for (auto& c : cases) {
        SCOPED_TRACE(c.target);
        bar.OnExperienceChanged(c.target);
        EXPECT_TRUE(hud.Object().Find("Top/ExperienceBar/Body/Frame/Preview")->ActiveSelf());
        EXPECT_FLOAT_EQ(Width(hud, "Top/ExperienceBar/Body/Frame/Preview"), full * c.target);
        double duration = (c.target - from) * 2 + 0.1;
        StepSeconds(duration - 0.05);
        EXPECT_TRUE(bar.IsFilling());
        EXPECT_LT(bar.CurrentValue(), c.target);
        StepSeconds(0.1);
        EXPECT_FALSE(bar.IsFilling());
        EXPECT_FLOAT_EQ(Width(hud, "Top/ExperienceBar/Body/Frame/Fill"), full * c.target);
        EXPECT_EQ(TextAt(hud, "Top/ExperienceBar/Body/Frame/Percent"), c.percent);
        from = c.target;
    }
}

// A level-up fills to the end, plays "LevelUp", starts again from 0 and fills to what was carried over.
TEST_F(GameHudTest, ALevelUpFillsToTheEndAndRestartsFromZero) {
    BuildLevel();
    auto& hud = MakeHud();
    LevelUpOnce();
    ASSERT_TRUE(hud.ExperienceBar().IsFilling());
    StepSeconds(8);
    EXPECT_FALSE(hud.ExperienceBar().IsFilling());
    EXPECT_EQ(State(*hud.Object().Find(Bar)), ExperienceProgressBar::LevelUpState);
    EXPECT_FLOAT_EQ(hud.ExperienceBar().CurrentValue(), _loop->experience->Percent());
    EXPECT_EQ(TextAt(hud, "Top/ExperienceBar/Body/Badge/Level"), "1");
    // The glow answers the level-up too.
    EXPECT_EQ(State(*hud.Object().Find("Glow")), "LevelUp");
}

// Hidden during the perk choice, the display stops its routines; shown again, it reads true values.
TEST_F(GameHudTest, ShownAgainTheDisplayShowsTheTrueLevelAndHidesAStoppedNotice) {
    BuildLevel();
    auto& hud = MakeHud();
    _loop->notifications->ShowNotification({"Find the hive", 3});
    LevelUpOnce();
    StepSeconds(0.2);
    hud.Hide();
    StepSeconds(0.3);
    EXPECT_FALSE(hud.Object().ActiveSelf());
    LevelUpOnce();
    hud.UnHide();
    Step();
    EXPECT_FLOAT_EQ(hud.ExperienceBar().CurrentValue(), _loop->experience->Percent());
    EXPECT_EQ(TextAt(hud, "Top/ExperienceBar/Body/Badge/Level"), "2");
    EXPECT_FALSE(hud.Object().Find("Notification")->ActiveSelf());
}

TEST_F(GameHudTest, TheCoinCounterFollowsTheLevelWallet) {
    BuildLevel();
    _loop->wallet->Add(CurrencyTypeID::Coin, 7);
    auto& hud = MakeHud();
    EXPECT_EQ(TextAt(hud, "Top/Coins/Value"), "7");
    _loop->wallet->Add(CurrencyTypeID::Coin, 5);
    EXPECT_EQ(TextAt(hud, "Top/Coins/Value"), "12");
    EXPECT_EQ(State(*hud.Object().Find("Top/Coins")), "Add");
    Step(30);
    _loop->wallet->Add(CurrencyTypeID::Gem, 3);
    EXPECT_EQ(TextAt(hud, "Top/Coins/Value"), "12");
}

// A notice shows for its time in real seconds; a new one replaces it with its full time; notices that are
// empty or too short are ignored; a stop hides the panel.
TEST_F(GameHudTest, NoticesShowForTheirTimeAndANewOneReplacesTheOld) {
    BuildLevel();
    Rt().SetTimeScale(0);
    auto& hud = MakeHud();
    hf::SceneObject& panel = *hud.Object().Find("Notification");
    auto& notices = *_loop->notifications;
    EXPECT_FALSE(panel.ActiveSelf());
    notices.ShowNotification({"", 3});
    notices.ShowNotification({"Too quick", 0.4f});
    EXPECT_FALSE(panel.ActiveSelf());
    notices.ShowNotification({"Kill them all", 1});
    EXPECT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(TextAt(hud, "Notification/Body/Text"), "Kill them all");
    StepSeconds(0.6);
    notices.ShowNotification({"Take the crystal", 1});
    EXPECT_EQ(TextAt(hud, "Notification/Body/Text"), "Take the crystal");
    StepSeconds(0.9);
    EXPECT_EQ(State(panel), NotificationsViewer::ShowState);
    StepSeconds(0.2);
    EXPECT_EQ(State(panel), NotificationsViewer::HideState);
    StepSeconds(0.3);
    EXPECT_FALSE(panel.ActiveSelf());
    // An update changes the shown notice only.
    notices.UpdateCurrent({"Nothing shown", 2});
    EXPECT_FALSE(panel.ActiveSelf());
    notices.ShowNotification({"Hold the zone", 5});
    notices.UpdateCurrent({"Hold the zone: 50%", 5});
    EXPECT_EQ(TextAt(hud, "Notification/Body/Text"), "Hold the zone: 50%");
    notices.ForceStop();
    StepSeconds(0.4);
    EXPECT_FALSE(panel.ActiveSelf());
}

// The pause button pauses, except while a level-up waits for its perk choice.
TEST_F(GameHudTest, ThePauseButtonIsRefusedWhileAPerkChoiceIsPending) {
    BuildLevel();
    auto& hud = MakeHud();
    auto& pause = *hud.Object().Find("Top/PauseButton")->GetComponent<hf::Button>();
    _states.perkCollectActive = true;
    pause.Press();
    EXPECT_TRUE(_states.entered.empty());
    _states.perkCollectActive = false;
    pause.Press();
    EXPECT_EQ(_states.entered, std::vector<std::string>{"Pause"});
}

}  // namespace
}  // namespace hive::test
