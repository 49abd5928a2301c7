#include <gtest/gtest.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"
#include "game/profile/SkillService.h"
#include "game/profile/TutorialService.h"
#include "game/ui/hud/GameHud.h"
#include "game/ui/lobby/LobbyTestSupport.h"
#include "game/ui/skills/PricedButton.h"
#include "game/ui/skills/SkillsChooseWindow.h"
#include "game/ui/tutorials/FakeElementViewer.h"
#include "game/ui/tutorials/PressButtonTutorialViewer.h"
#include "game/ui/windows/LastLevelInfoWindow.h"
#include "game/ui/windows/PauseWindow.h"
#include "game/ui/windows/SettingsWindow.h"
#include "game/ui/windows/VictoryWindow.h"

namespace hive::test {
namespace {

/// A new player's first steps, by touches: the real victory path ends each level, and the finger does
/// the rest.
class FirstStepsTest : public LobbyTest {
protected:
    /// Every live component `T` of the active scene that stands on an active object.
    template <class T>
    std::vector<T*> All() {
        std::vector<T*> found;
        std::function<void(hf::SceneObject&)> walk = [&](hf::SceneObject& o) {
            if (o.IsDestroyed() || !o.ActiveInHierarchy()) return;
            for (auto& c : o.Components())
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
            for (auto& child : o.Children()) walk(*child);
        };
        for (auto& root : Rt().Scenes().Active().Roots()) walk(*root);
        return found;
    }
    /// Taps the button that a tutorial step has lifted above its dimming; false when no step shows one.
    bool TapLiftedButton() {
        for (auto* step : All<PressButtonTutorialViewer>())
            for (auto& fake : step->FakeElements())
                if (FakeElementViewer* f = fake.TryGet())
                    if (auto* button = f->Object().GetComponentInChildren<hf::Button>()) {
                        Tap(button->Object());
                        return true;
                    }
        return false;
    }
    /// Waits for the skill choice window's reels to stop.
    SkillsChooseWindow& StoppedRoulette() {
        for (int i = 0; i < 600; ++i) {
            if (auto* window = Find<SkillsChooseWindow>();
                window && !window->IsActive() && !window->IsRolling())
                return *window;
            Step();
        }
        throw std::runtime_error("the roulette did not stop");
    }
    /// From a level's victory window into the lobby, past the reward window.
    void BackToLobby() {
        StepSeconds(3);
        Tap(*Find<VictoryWindow>()->Object().Find("Popup/Panel/RestartButton"));
        for (int i = 0; i < 600 && !(In<LobbyState>() && Find<LobbyHud>() && !Find<LastLevelInfoWindow>());
             ++i)
            Step();
        ASSERT_TRUE(In<LobbyState>());
    }
};

TEST_F(FirstStepsTest, ANewPlayerWinsGoesThroughTheTutorialsPlaysOnAndFindsEverythingAfterARestart) {
    Start();
    ASSERT_TRUE(In<GameLoopState>());
    WinLevel();
    BackToLobby();
    auto& tutorials = App().Resolve<ITutorialService>();
    auto& skills = App().Resolve<ISkillService>();
    auto& weapons = App().Resolve<IWeaponsService>();
    int weaponLevel = weapons.GetCurrentLevel(weapons.EquippedWeapon());
    int coins = Wallet(CurrencyTypeID::Coin);
    // The tutorials: to the weapons and their upgrade, to the skills and the roulette.
    std::vector<TutorialTypeID> seen;
    auto note = [&] {
        TutorialTypeID now = tutorials.CurrentTutorialTypeID();
        if ((seen.empty() && now != TutorialTypeID::Nothing) || (!seen.empty() && seen.back() != now))
            seen.push_back(now);
    };
    for (int i = 0; i < 60 * 30 && !Find<SkillsChooseWindow>(); ++i) {
        note();
        if (!TapLiftedButton()) Step();
    }
    EXPECT_EQ(weapons.GetCurrentLevel(weapons.EquippedWeapon()), weaponLevel + 1);
    EXPECT_LT(Wallet(CurrencyTypeID::Coin), coins) << "the upgrade is paid from the first victory";
    // The choice window teaches the pick once its reels stop.
    StoppedRoulette();
    for (int i = 0; i < 60 * 10 && skills.CollectedCount() == 0; ++i) {
        note();
        if (!TapLiftedButton()) Step();
    }
    ASSERT_EQ(skills.CollectedCount(), 1);
    // Then back to the map, and play.
    for (int i = 0; i < 60 * 30 && In<LobbyState>(); ++i) {
        note();
        if (!TapLiftedButton()) Step();
    }
    EXPECT_EQ(seen, (std::vector<TutorialTypeID>{
                        TutorialTypeID::WeaponUpgrade, TutorialTypeID::ShowCollectSkillWindow,
                        TutorialTypeID::CollectSkill, TutorialTypeID::Nothing, TutorialTypeID::StartGame}));
    for (TutorialTypeID kind : {TutorialTypeID::WeaponUpgrade, TutorialTypeID::ShowCollectSkillWindow,
                                TutorialTypeID::CollectSkill, TutorialTypeID::StartGame})
        EXPECT_FALSE(tutorials.CanShow(kind)) << hf::EnumName(kind);
    Step(120);
    ASSERT_TRUE(In<GameLoopState>());
    EXPECT_EQ(Rt().Scenes().Active().Name(), "Level02");

    // The second level: once the trooper has landed, the music goes off in the settings, then the level is
    // won.
    ASSERT_TRUE(LandThePlayer());
    Tap(*Find<GameHud>()->Object().Find("Top/PauseButton"));
    StepSeconds(0.4);
    ASSERT_NE(Find<PauseWindow>(), nullptr);
    Tap(*Find<PauseWindow>()->Object().Find("Popup/Panel/SettingsButton"));
    StepSeconds(0.4);
    Tap(*Find<SettingsWindow>()->Object().Find("Popup/Panel/Music/Toggle"));
    Tap(*Find<SettingsWindow>()->Object().Find("Popup/Panel/CloseButton"));
    StepSeconds(0.4);
    Tap(*Find<PauseWindow>()->Object().Find("Popup/Panel/ContinueButton"));
    StepSeconds(0.5);
    EXPECT_FALSE(Profile().SettingsData.MusicEnabled);
    WinLevel();
    BackToLobby();
    SettleLobby();
    EXPECT_EQ(Hud().StartupInfoControl().IsActive(), false);

    // Another skill, with one re-roll first.
    int gems = Wallet(CurrencyTypeID::Gem);
    int price = skills.GetPriceForCollect().Amount, reroll = skills.GetPriceForReroll().Amount;
    ASSERT_GE(gems, price + reroll) << "the second victory pays for a skill and a re-roll";
    Tap(At(Hud(), "TabBar/Tabs/Skills"));
    StepSeconds(0.5);
    Tap(At(Hud(), "Menus/SkillsMenu/StartButton"));
    SkillsChooseWindow& window = StoppedRoulette();
    Tap(window.RerollButton().Object());
    SkillsChooseWindow& rerolled = StoppedRoulette();
    Tap(*rerolled.GetRandomSkillSlot());
    StepSeconds(1);
    EXPECT_EQ(skills.CollectedCount(), 2);
    EXPECT_EQ(Wallet(CurrencyTypeID::Gem), gems - price - reroll);

    // A second launch finds everything as it was left.
    Step(30);
    std::string stored = _storage.GetString("PlayerData");
    PlayerData before = Profile();
    Relaunch();
    Start();
    SettleLobby();
    ASSERT_TRUE(In<LobbyState>());
    const PlayerData& after = Profile();
    EXPECT_EQ(after.PlayerWallet.Coins.Amount, before.PlayerWallet.Coins.Amount);
    EXPECT_EQ(after.PlayerWallet.Gems.Amount, before.PlayerWallet.Gems.Amount);
    EXPECT_EQ(after.LevelsProgressData.LevelProgress, 2);
    EXPECT_EQ(after.SkillsProgress.CollectedSkills, before.SkillsProgress.CollectedSkills);
    EXPECT_FALSE(after.SettingsData.MusicEnabled);
    EXPECT_EQ(after.WeaponsProgress.EquippedWeapon, before.WeaponsProgress.EquippedWeapon);
    ASSERT_EQ(after.WeaponsProgress.UnlockedWeapons.size(), before.WeaponsProgress.UnlockedWeapons.size());
    for (size_t i = 0; i < after.WeaponsProgress.UnlockedWeapons.size(); ++i)
        EXPECT_EQ(after.WeaponsProgress.UnlockedWeapons[i].Level,
                  before.WeaponsProgress.UnlockedWeapons[i].Level);
    EXPECT_EQ(after.TutorialData.ShowedTutorials, before.TutorialData.ShowedTutorials);
    EXPECT_EQ(_storage.GetString("PlayerData"), stored);
    EXPECT_EQ(Shown(CurrencyTypeID::Coin), before.PlayerWallet.Coins.Amount);
    EXPECT_EQ(Selector().SelectedLevelIndex(), 2);
}

// Quitting after any number of tutorial taps and starting again never leaves the player without a way
// into a level: what is left of the tutorials leads on, or the start button works once the lobby's
// start-up sequence has ended.
TEST_F(FirstStepsTest, QuittingAtAnyTutorialStepStillLeavesAWayIntoALevel) {
    // The taps of the whole chain: weapons tab, upgrade, skills tab, new skill, the pick, map tab, play.
    for (int quitAfter = 0; quitAfter <= 6; ++quitAfter) {
        SCOPED_TRACE("quit after " + std::to_string(quitAfter) + " taps");
        _storage.values.clear();
        Start();
        ASSERT_TRUE(In<GameLoopState>());
        WinLevel();
        BackToLobby();
        int taps = 0;
        for (int i = 0; i < 60 * 40 && taps < quitAfter; ++i) {
            if (TapLiftedButton())
                ++taps;
            else
                Step();
        }
        ASSERT_EQ(taps, quitAfter);
        Step(5);
        Relaunch();
        Start();
        ASSERT_TRUE(In<LobbyState>());
        for (int i = 0; i < 60 * 60 && In<LobbyState>(); ++i) {
            if (TapLiftedButton()) continue;
            if (auto* window = Find<NewWeaponWindow>(); window && !window->IsClosed()) {
                StepSeconds(0.3);
                Tap(At(*window, "Popup/Panel/CloseButton"));
                continue;
            }
            if (auto* hud = Find<LobbyHud>(); hud && !hud->StartupInfoControl().IsActive()) {
                Tap(At(*hud, "TabBar/Tabs/Location"));
                Tap(At(Location(), "StartButton"));
                continue;
            }
            Step();
        }
        Step(120);
        EXPECT_TRUE(In<GameLoopState>());
        Relaunch();
    }
}

}  // namespace
}  // namespace hive::test
