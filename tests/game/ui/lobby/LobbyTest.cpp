/*
 * Runs the real game into its lobby and checks what a player would see there: the level selector,
 * the start button and the wallet counters. Tests that need a given state write a profile before
 * Start, then let SettleLobby run the start-up sequence out; the victory test plays a level first
 * and steps through that sequence itself. Input goes in as taps, and time passes only through
 * stepped frames, so each wait is placed just inside or just past an animation. Objects are
 * reached by their path in the scene, which ties these checks to the names in the interface
 * templates.
 */
#include <gtest/gtest.h>

#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/flow/states/LoadLevelState.h"
#include "game/ui/lobby/LobbyTestSupport.h"
#include "game/ui/widgets/AnimatedButton.h"
#include "game/ui/widgets/TextCounterChanger.h"
#include "game/ui/widgets/UiParticleGenerator.h"
#include "game/ui/windows/LastLevelInfoWindow.h"
#include "game/ui/windows/VictoryWindow.h"

namespace hive::test {
namespace {

// Reads the text from the scene, so it is what the button shows and not a state of the menu. The
// results of Find and GetComponent are used unchecked: a renamed node ends in a null access here,
// not in a failed expectation.
std::string StartText(LocationMenu& menu) {
    return menu.Object().Find("StartButton/Face/Label")->GetComponent<hf::Text>()->GetText();
}

TEST_F(LobbyTest, TheLobbyOpensOnTheLocationTabAtTheReachedLevel) {
    // Both numbers are zero-based indices: 10 wraps to 10 - 9 = 1, while 7 is held at 6, which is
    // the seventh level.
    struct Case {
        int progress;
        int opensAt;
    };
    // Nine levels in the list: the progress wraps around it, and never opens beyond the seventh.
    for (Case c : {Case{1, 1}, Case{3, 3}, Case{7, 6}, Case{10, 1}}) {
        SCOPED_TRACE(c.progress);
        // Has to come before Start, which opens the lobby from this profile. With tutorials still
        // to show, the start-up control could stay active and SettleLobby would run to its time
        // limit.
        StoreProfile([&](PlayerData& p) {
            p.LevelsProgressData.LevelProgress = c.progress;
            TutorialsShown(p);
        });
        Start();
        ASSERT_TRUE(In<LobbyState>());
        SettleLobby();
        MainMenu& menu = Hud().MainMenu();
        EXPECT_EQ(menu.CurrentMenuTypeID, MenuTypeID::Location);
        EXPECT_TRUE(Location().IsOpened());
        EXPECT_TRUE(Location().Object().ActiveSelf());
        EXPECT_EQ(Selector().SelectedLevelIndex(), c.opensAt);
        EXPECT_EQ(App().Resolve<ILevelManagerService>().CurrentLevelIndex(), c.opensAt);
        const LevelStaticData& level = StaticData().ForLevel(c.opensAt);
        EXPECT_EQ(At(Selector(), "Name/Text").GetComponent<hf::Text>()->GetText(), level.LevelName);
        EXPECT_FALSE(At(Selector(), "Card/Lock").ActiveSelf());
        EXPECT_EQ(StartText(Location()), "Play");
        // Ends this launch, so that the next case stores its own progress and starts afresh.
        Relaunch();
    }
}

// The profile has reached index 2, so the walk goes up from there through 3 to 8, then down to 0,
// checking the arrows and the start button on the way.
TEST_F(LobbyTest, TheArrowsStepThroughLockedAndComingSoonLevelsAndStopAtTheEnds) {
    StoreProfile([](PlayerData& p) {
        p.LevelsProgressData.LevelProgress = 2;
        TutorialsShown(p);
    });
    Start();
    SettleLobby();
    hf::SceneObject& prev = At(Selector(), "PrewButton");
    hf::SceneObject& next = At(Selector(), "NextButton");
    auto startButton = At(Location(), "StartButton").GetComponent<hf::Button>();
    EXPECT_TRUE(prev.ActiveSelf());
    // Inside this test the name hides the fixture's Step method, so frames are advanced with
    // StepSeconds or Tap; a call such as Step(2) would not run any.
    struct Step {
        int index;
        bool locked;
        const char* text;
    };
    for (Step s : {Step{3, true, "Locked"}, Step{4, true, "Locked"}, Step{5, true, "Locked"},
                   Step{6, true, "Locked"}, Step{7, true, "Coming Soon"}, Step{8, true, "Coming Soon"}}) {
        SCOPED_TRACE(s.index);
        // The index moves at once with the tap; the lock and the start button's text are checked
        // only after the change has had its 0.45 s.
        Tap(next);
        EXPECT_EQ(Selector().SelectedLevelIndex(), s.index);
        // A second press while the picture changes does nothing.
        Tap(next);
        EXPECT_EQ(Selector().SelectedLevelIndex(), s.index);
        StepSeconds(0.45);
        EXPECT_EQ(At(Selector(), "Card/Lock").ActiveSelf(), s.locked);
        EXPECT_EQ(StartText(Location()), s.text);
        EXPECT_FALSE(startButton->Enabled());
    }
    // The last level of the list: the next arrow stays, dimmed, and refuses with a shake.
    EXPECT_TRUE(next.ActiveSelf());
    // Kept for the way back: the same graphic must return to full opacity once the selector has
    // left the last level.
    auto* face = next.GetComponent<hf::Button>()->TargetGraphic();
    EXPECT_LT(face->GetColor().a, 0.75f);
    // Taken before the refused tap, since an accepted step adds an analytics entry to the journal.
    size_t journal = Journal().size();
    Tap(next);
    StepSeconds(0.45);
    EXPECT_EQ(Selector().SelectedLevelIndex(), 8);
    EXPECT_EQ(Journal().size(), journal) << "a refused step reports nothing";
    // Back down to the first level, whose previous arrow is hidden.
    for (int i = 7; i >= 0; --i) {
        // Eight taps lead from index 8 to 0. Should the previous arrow be hidden too early, the
        // tap falls to the next arrow, the index goes up and the check for 0 below fails.
        Tap(prev.ActiveSelf() ? prev : next);
        StepSeconds(0.45);
    }
    EXPECT_EQ(Selector().SelectedLevelIndex(), 0);
    EXPECT_FALSE(prev.ActiveSelf());
    EXPECT_EQ(face->GetColor().a, 1);
    EXPECT_EQ(StartText(Location()), "Play");
    EXPECT_TRUE(startButton->Enabled());
    // Index 0 is reported as l1.
    EXPECT_EQ(Journal().back(), R"({"sdk":"analytics","call":"design","id":"lobby:level:l1"})");
}

TEST_F(LobbyTest, TheCountersCountToEachNewBalanceFasterForSmallChanges) {
    StoreProfile([](PlayerData& p) {
        // A progress of 1 is enough to launch into the lobby; a new profile would go straight into
        // a level.
        p.LevelsProgressData.LevelProgress = 1;
        p.PlayerWallet.Coins.Amount = 40;
        p.PlayerWallet.Gems.Amount = 3;
        TutorialsShown(p);
    });
    Start();
    SettleLobby();
    EXPECT_EQ(Shown(CurrencyTypeID::Coin), 40);
    EXPECT_EQ(Shown(CurrencyTypeID::Gem), 3);
    auto& wallet = App().Resolve<IWalletService>();
    wallet.Add(CurrencyTypeID::Coin, 250);
    // Half-way in time the value must lie strictly between 40 and 40 + 250 = 290, which rules out
    // both a jump and a late start.
    StepSeconds(0.5);
    EXPECT_GT(Shown(CurrencyTypeID::Coin), 40);
    EXPECT_LT(Shown(CurrencyTypeID::Coin), 290);
    // Now 1.05 s in all, enough for the count to end exactly on the balance.
    StepSeconds(0.55);
    EXPECT_EQ(Shown(CurrencyTypeID::Coin), 290);
    wallet.Remove(CurrencyTypeID::Gem, 2);
    StepSeconds(0.1);
    EXPECT_EQ(Shown(CurrencyTypeID::Gem), 1) << "a change of two counts in a fiftieth of the full time";
    EXPECT_EQ(Shown(CurrencyTypeID::Coin), 290);
}

// A new profile wins the first level and comes to the lobby: the reward flies into the counters, which
// first fall back to the balance before it, and the selector steps on to the newly reached level.
TEST_F(LobbyTest, AfterAVictoryTheRewardFliesHomeAndTheSelectorStepsOnToTheNewLevel) {
    // No profile is stored, so the launch goes into the first level instead of the lobby.
    Start();
    ASSERT_TRUE(In<GameLoopState>());
    WinLevel();
    const LastLevelRecord* record = App().Resolve<ILevelLoopService>().LastLevelRecord();
    ASSERT_NE(record, nullptr);
    // A copy of the reward, which the checks in the lobby still use after the level has been left.
    RewardContainer reward = record->RewardContainer();
    ASSERT_GT(reward.CoinsRewards, 0);
    hf::SceneObject* restart = Find<VictoryWindow>()->Object().Find("Popup/Panel/RestartButton");
    StepSeconds(3);
    Tap(*restart);
    for (int i = 0; i < 300 && !Find<LastLevelInfoWindow>(); ++i) Step();
    auto* window = Find<LastLevelInfoWindow>();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(In<LobbyState>());
    // The wallet already holds the reward while the counters leave it out: with a balance of 50
    // and a reward of 30 they show 20 until the icons land.
    int coins = Wallet(CurrencyTypeID::Coin), gems = Wallet(CurrencyTypeID::Gem);
    EXPECT_EQ(Shown(CurrencyTypeID::Coin), coins - reward.CoinsRewards);
    EXPECT_EQ(Shown(CurrencyTypeID::Gem), gems - reward.GemsRewards);
    EXPECT_EQ(Selector().SelectedLevelIndex(), 0) << "the level just played";
    // Pressing start while the sequence runs does nothing.
    Tap(At(Location(), "StartButton"));
    EXPECT_TRUE(In<LobbyState>());
    StepSeconds(0.9);
    EXPECT_EQ(Shown(CurrencyTypeID::Coin), coins - reward.CoinsRewards) << "no count before the icons land";
    auto* coinsGenerator = window->Object()
                               .Find("Popup/Banner/CoinsGenerator")
                               ->GetComponent<LastLevelRewardParticleGenerator>();
    // The reference turns false once the window is destroyed, so the loop can watch a window that
    // may go away during a step.
    hf::Ref<LastLevelInfoWindow> windowRef = window;
    for (int i = 0; i < 600 && windowRef && windowRef->IsActive(); ++i) Step();
    // The generator belongs to this window, so its raw pointer may be read below only while the
    // window still exists.
    ASSERT_TRUE(windowRef);
    // One icon for every five coins, rounded up, and at most 25: 12 coins give (12 + 4) / 5 = 3
    // icons, 200 coins give 25 and not 40.
    EXPECT_EQ(coinsGenerator->CreatedParticles().size(),
              static_cast<size_t>(std::min(25, (reward.CoinsRewards + 4) / 5)));
    // The window hides; half a second after its reward animation the new level unlocks, and browsing waits
    // for its animation.
    StepSeconds(0.3);
    EXPECT_FALSE(windowRef);
    EXPECT_EQ(Selector().SelectedLevelIndex(), 0);
    // The two waits of 0.3 s stand on either side of the half second: the index is still 0 after
    // the first and 1 after the second.
    StepSeconds(0.3);
    EXPECT_EQ(Selector().SelectedLevelIndex(), 1);
    EXPECT_FALSE(Selector().CanChange());
    EXPECT_TRUE(At(Selector(), "Card/Lock").ActiveSelf()) << "the lock breaks in the animation";
    StepSeconds(1.2);
    EXPECT_EQ(Shown(CurrencyTypeID::Coin), coins);
    EXPECT_EQ(Shown(CurrencyTypeID::Gem), gems);
    // The tutorials follow; the start button waits for the one that asks for it.
    StepSeconds(1.2);
    // The start-up control is still active here, which is why the tap below must neither leave the
    // lobby nor begin a level.
    EXPECT_TRUE(Hud().StartupInfoControl().IsActive());
    Tap(At(Location(), "StartButton"));
    EXPECT_TRUE(In<LobbyState>());
    EXPECT_FALSE(Location().StartGameButton().IsLevelStarting());
}

}  // namespace
}  // namespace hive::test
