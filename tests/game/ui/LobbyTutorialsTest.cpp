/*
 * Runs a chain of three lobby tutorials on a test template, and the skill window's own tutorial by
 * itself. A chain test prepares the profile, builds the lobby with MakeLobby, starts the chain
 * with Run and then moves it on with frames and presses. The tutorial service carries the state
 * that is checked: CurrentTutorialTypeID names the running tutorial, and CanShow turns false once
 * one is done. A button is lifted by being moved under a FakeElementViewer, so its parent tells
 * whether it is lifted or back in place.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "game/data/ParameterBonusStaticData.h"
#include "game/ui/LobbyMenusFixture.h"
#include "game/ui/skills/PricedButton.h"
#include "game/ui/skills/SkillSlotView.h"
#include "game/ui/skills/SkillsChooseRoulette.h"
#include "game/ui/skills/SkillsChooseWindow.h"
#include "game/ui/tutorials/FakeElementViewer.h"
#include "game/ui/tutorials/PressButtonTutorialViewer.h"
#include "game/ui/tutorials/SkillCollectTutorialViewer.h"
#include "game/ui/tutorials/TutorialShower.h"
#include "game/ui/tutorials/TutorialsChainController.h"
#include "game/ui/tutorials/UiPlacement.h"
#include "game/ui/weapons/WeaponCard.h"
#include "game/ui/weapons/WeaponCardsContainer.h"
#include "game/ui/weapons/WeaponsMenu.h"
#include "game/ui/windows/WindowService.h"

namespace hive::test {
namespace {

// A lobby chain like the real one: upgrade the weapon, open the skills, then start once the skill window
// has closed. The skills and start steps press plain buttons; the skills button wears the dark material.
constexpr const char* ChainTemplate = R"({
  "name": "Lobby",
  "components": [{ "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }],
  "children": [
    { "name": "Weapons", "template": "Hud/Lobby/WeaponsMenu" },
    { "name": "Buttons", "components": [{ "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0] }],
      "children": [
        { "name": "Skills", "template": "UI/Shared/Button",
          "set": { ":RectTransform": { "anchoredPosition": [-300, -900] }, ":Image": { "material": "Materials/BlackMat" },
                   "Face/Label:Text": { "material": "Materials/BlackMat" } } },
        { "name": "Start", "template": "UI/Shared/Button", "set": { ":RectTransform": { "anchoredPosition": [300, -900] } } } ] },
    { "name": "Chain", "components": [
        { "type": "RectTransform", "sizeDelta": [0, 0] },
        { "type": "TutorialsChainController", "_tutorials": ["../Upgrade", "../SkillsTab", "../Start"] } ] },
    { "name": "Upgrade", "components": [
        { "type": "RectTransform", "sizeDelta": [0, 0] },
        { "type": "TutorialShower", "_typeID": "WeaponUpgrade", "_tutorials": ["../UpgradeStep"] } ] },
    { "name": "SkillsTab", "components": [
        { "type": "RectTransform", "sizeDelta": [0, 0] },
        { "type": "TutorialShower", "_typeID": "ShowCollectSkillWindow", "_tutorials": ["../SkillsStep"] } ] },
    { "name": "Start", "components": [
        { "type": "RectTransform", "sizeDelta": [0, 0] },
        { "type": "TutorialShower", "_typeID": "StartGame", "_startCondition": "SkillWindowClosed",
          "_tutorials": ["../StartStep"] } ] },
    { "name": "UpgradeStep", "template": "UI/Tutorials/WeaponUpgradeStep",
      "set": { ":WeaponUpgradeTutorialViewer": { "_weaponsMenu": "../Weapons" } } },
    { "name": "SkillsStep", "template": "UI/Tutorials/PressButtonStep",
      "set": { ":PressButtonTutorialViewer": { "_targetElements": ["../Buttons/Skills"] } } },
    { "name": "StartStep", "template": "UI/Tutorials/PressButtonStep",
      "set": { ":PressButtonTutorialViewer": { "_targetElements": ["../Buttons/Start"] } } }
  ]
})";

class LobbyTutorialsTest : public LobbyMenusTest {
protected:
    // Both files go into the copy before the store opens on it, and the store is set before
    // BuildLobby, which would otherwise load the default assets. The material is the one that the
    // skills button and its label wear in the chain template.
    void SetUp() override {
        LobbyMenusTest::SetUp();
        _copy.Write("UI/TestLobbyTutorials", ChainTemplate);
        _copy.Write("Materials/BlackMat", R"({ "type": "UiMaterial", "effect": "Darken" })");
        Assets(_copy.Root());
        BuildLobby();
    }
    /// The chain's display, with its weapons tab open; the chain waits for `Run`.
    hf::SceneObject& MakeLobby() {
        hf::InstantiateOptions options;
        options.parent = &UiRootObject();
        options.resolver = &_container;
        _lobby = &hf::Instantiate(_assets->LoadTemplate("UI/TestLobbyTutorials"), options);
        // Init and Open run in the same order as in the fixture's own openers. Tests set coins and
        // weapon levels before this, because those are written straight into the profile and the
        // menu is built from what it finds there.
        auto* weapons = _lobby->Find("Weapons")->GetComponent<WeaponsMenu>();
        weapons->Init(*_mainMenu);
        weapons->Open();
        return *_lobby;
    }
    // Needs MakeLobby first. The routine runs on the chain's own component, and its handle is kept
    // so that a test can ask whether the chain has ended.
    void Run() {
        auto* chain = _lobby->Find("Chain")->GetComponent<TutorialsChainController>();
        _chain = chain->StartRoutine(chain->ShowRoutine());
    }
    // Null when the object is no longer found, and also when it is found but already destroyed, so
    // a null result can be read as a shower that is gone.
    TutorialShower* Shower(const char* name) {
        hf::SceneObject* object = _lobby->Find(name);
        return object && !object->IsDestroyed() ? object->GetComponent<TutorialShower>() : nullptr;
    }
    // Asks the card container for the button instead of using a path, so it is also found while it
    // is lifted out of its card.
    hf::SceneObject& UpgradeButton() {
        auto* weapons = _lobby->Find("Weapons")->GetComponent<WeaponsMenu>();
        return *weapons->CardsContainer().GetActiveCardUpgradeButton();
    }
    SkillsChooseWindow& OpenSkillWindow() {
        // Adds to the gems already there so that the purchase below can be paid.
        SetGems(Profile().PlayerWallet.Gems.Amount + 100);
        // The purchase comes first, because the offer it returns is what the window is initialised
        // with.
        SkillList offer = _skills->StartBuy();
        auto* window =
            _windows->Open(WindowTypeId::ChooseSkillWindow).Object().GetComponent<SkillsChooseWindow>();
        window->Init(offer, {});
        return *window;
    }

    AssetCopy _copy;
    hf::SceneObject* _lobby = nullptr;
    hf::RoutineHandle _chain;
};

TEST_F(LobbyTutorialsTest, AChainShownBeforeEndsAtOnceAndClearsTheCurrentTutorial) {
    for (auto type :
         {TutorialTypeID::WeaponUpgrade, TutorialTypeID::ShowCollectSkillWindow, TutorialTypeID::StartGame})
        _tutorials->Complete(type);
    // A leftover current tutorial, which the chain has to clear even though it shows nothing.
    _tutorials->SetActiveTutorial(TutorialTypeID::StartGame);
    MakeLobby();
    Run();
    Step();
    EXPECT_TRUE(_chain.IsRunning());  // two frames of grace
    Step();
    EXPECT_FALSE(_chain.IsRunning());
    // Tutorials that were done before have their showers removed, not just skipped.
    EXPECT_EQ(Shower("Upgrade"), nullptr);
    EXPECT_EQ(Shower("SkillsTab"), nullptr);
    EXPECT_EQ(Shower("Start"), nullptr);
    EXPECT_EQ(_tutorials->CurrentTutorialTypeID(), TutorialTypeID::Nothing);
}

TEST_F(LobbyTutorialsTest, EachStepLiftsItsButtonAndThePressMovesTheChainOn) {
    // Pays for the upgrade; with no coins the first step would be passed over.
    SetCoins(50);
    MakeLobby();
    StepSeconds(0.5);  // the scrolled cards settle
    // Taken before the chain starts, as the reference for both the lift and the return.
    const hf::Vec3 upgradeAt = WorldCenterOf(*UpgradeButton().GetComponent<hf::RectTransform>());
    // Both buttons are looked up now, because the path stops matching while a button hangs under
    // another parent.
    hf::SceneObject& skills = *_lobby->Find("Buttons/Skills");
    hf::SceneObject& start = *_lobby->Find("Buttons/Start");
    Run();
    // Enough for the two frames of grace and the start of the first step.
    Step(3);
    ASSERT_EQ(_tutorials->CurrentTutorialTypeID(), TutorialTypeID::WeaponUpgrade);
    hf::SceneObject& upgrade = UpgradeButton();
    // Measures anew at each call, so the same check serves the lifted and the returned button.
    auto centre = [&upgrade] { return WorldCenterOf(*upgrade.GetComponent<hf::RectTransform>()); };
    // Where the upgrade button belongs. The lookup takes the first card in the menu, so the
    // equipped weapon's card has to come first.
    hf::SceneObject* body =
        _lobby->Find("Weapons")->GetComponentInChildren<WeaponCard>()->Object().Find("Body");
    // The lift changes the button's parent but must not move it on the screen, hence the distance
    // check below with half a unit of tolerance.
    ASSERT_NE(upgrade.Parent()->GetComponent<FakeElementViewer>(), nullptr) << "not lifted";
    EXPECT_NEAR(glm::distance(centre(), upgradeAt), 0.f, 0.5f) << "lifted out of place";
    EXPECT_TRUE(_lobby->Find("UpgradeStep/HandHint")->ActiveSelf());
    // By 0.6 s the fade has come to its full strength of 0.65.
    StepSeconds(0.6);
    EXPECT_NEAR(_lobby->Find("UpgradeStep/Fade")->GetComponent<hf::CanvasGroup>()->Alpha(), 0.65f, 0.01f);

    // It is the real button that was lifted, not a copy, so this press buys the upgrade as well as
    // ending the step.
    Press(upgrade);
    EXPECT_EQ(_weapons->GetCurrentLevel(WeaponTypeID::Ak47), 1);
    // Back under the card's body, last of its siblings.
    EXPECT_EQ(upgrade.Parent(), body);
    // With four children under the body the button would be at index 3. The place matters because
    // later siblings are drawn over earlier ones.
    EXPECT_EQ(upgrade.SiblingIndex(), static_cast<int>(body->ChildCount()) - 1);
    StepSeconds(0.5);  // the card's upgrade pulse
    EXPECT_NEAR(glm::distance(centre(), upgradeAt), 0.f, 0.5f) << "returned out of place";
    Step(2);
    // The press finished the tutorial for good, and the chain has gone on to the next by itself.
    EXPECT_FALSE(_tutorials->CanShow(TutorialTypeID::WeaponUpgrade));
    ASSERT_EQ(_tutorials->CurrentTutorialTypeID(), TutorialTypeID::ShowCollectSkillWindow);

    // The lifted tab loses its dark look for good.
    ASSERT_NE(skills.Parent()->GetComponent<FakeElementViewer>(), nullptr);
    EXPECT_EQ(skills.GetComponent<hf::Image>()->GetMaterial(), nullptr);
    EXPECT_EQ(skills.Find("Face/Label")->GetComponent<hf::Graphic>()->GetMaterial(), nullptr);
    Press(skills);
    EXPECT_EQ(skills.Parent(), _lobby->Find("Buttons"));
    // Checked again after the return, since putting the button back must not bring the old
    // material with it.
    EXPECT_EQ(skills.GetComponent<hf::Image>()->GetMaterial(), nullptr);
    Step(2);

    // No skill window was opened, so the start step does not wait for one to close.
    ASSERT_EQ(_tutorials->CurrentTutorialTypeID(), TutorialTypeID::StartGame);
    // The last step is also ended by a press on its own button.
    Press(start);
    Step(2);
    EXPECT_FALSE(_chain.IsRunning());
    EXPECT_EQ(_tutorials->CurrentTutorialTypeID(), TutorialTypeID::Nothing);
    EXPECT_FALSE(_tutorials->CanShow(TutorialTypeID::StartGame));
    // The step's object may outlast the chain for a moment, so it gets 0.7 s to hide.
    StepSeconds(0.7);
    EXPECT_FALSE(_lobby->Find("StartStep")->ActiveSelf());
}

TEST_F(LobbyTutorialsTest, TheStartStepWaitsForTheOpenSkillWindowToClose) {
    // Leaves the start tutorial as the one still to run. The skill window's own tutorial is
    // completed too, so that it does not take part when the window opens.
    _tutorials->Complete(TutorialTypeID::WeaponUpgrade);
    _tutorials->Complete(TutorialTypeID::ShowCollectSkillWindow);
    _tutorials->Complete(TutorialTypeID::CollectSkill);
    MakeLobby();
    // Opened before the chain runs, so the start step finds an open window and has to wait for it.
    SkillsChooseWindow& window = OpenSkillWindow();
    Run();
    // Long enough for the reels to stop, which makes the slots ready to be pressed. The chain is
    // still held back after all this time.
    StepSeconds(3.2);
    EXPECT_TRUE(Shower("Start")->NeedWait());
    EXPECT_FALSE(Shower("Start")->IsActive());

    // Choosing an offered skill closes the window, and that is the condition the start step waits
    // for.
    Press(window.Roulette().OfferedSlots()[0]->Object());
    StepSeconds(0.3);  // the window's hide, then its end
    ASSERT_TRUE(Shower("Start")->IsActive());
    EXPECT_EQ(_tutorials->CurrentTutorialTypeID(), TutorialTypeID::StartGame);
}

TEST_F(LobbyTutorialsTest, StepsWhoseButtonCannotBePressedArePassedOver) {
    // The coins were spent before a quit, and the skills button went with the gems.
    SetCoins(0);
    // Each step is blocked in its own way: the upgrade cannot be paid, the skills button is not
    // interactable and the start button is not active.
    MakeLobby();
    _lobby->Find("Buttons/Skills")->GetComponent<hf::Button>()->SetInteractable(false);
    _lobby->Find("Buttons/Start")->SetActive(false);
    Run();
    // No button is pressed here; twelve frames have to be enough for the chain to get past all
    // three steps and end.
    Step(12);
    EXPECT_FALSE(_chain.IsRunning());
    // A step that is passed over counts as done, so it does not come back at the next visit.
    for (auto type :
         {TutorialTypeID::WeaponUpgrade, TutorialTypeID::ShowCollectSkillWindow, TutorialTypeID::StartGame})
        EXPECT_FALSE(_tutorials->CanShow(type)) << hf::EnumName(type);
    for (auto step : {"UpgradeStep", "SkillsStep", "StartStep"})
        EXPECT_FALSE(_lobby->Find(step)->ActiveSelf()) << step;
    // The upgrade button is in its card and not left under a lifted element.
    EXPECT_EQ(UpgradeButton().Parent()->Name(), "Body");
}

TEST_F(LobbyTutorialsTest, AnUpgradeStepAtTheTopLevelIsPassedOver) {
    // The front entry is the equipped weapon that BuildLobby unlocked. Its level is set before the
    // lobby is made, so the card is built at the top level.
    Profile().WeaponsProgress.UnlockedWeapons.front().Level = _weapons->MaxUpgradePoints();
    MakeLobby();
    Run();
    Step(4);
    EXPECT_FALSE(_tutorials->CanShow(TutorialTypeID::WeaponUpgrade));
    // After four frames the chain already shows the second tutorial, without a press.
    EXPECT_EQ(_tutorials->CurrentTutorialTypeID(), TutorialTypeID::ShowCollectSkillWindow);
}

TEST_F(LobbyTutorialsTest, AShowerThatDestroyedItselfCountsAsFinished) {
    SetCoins(50);
    MakeLobby();
    Run();
    Step(3);
    ASSERT_EQ(_tutorials->CurrentTutorialTypeID(), TutorialTypeID::WeaponUpgrade);
    // Ends the shower from outside, without a press and without completing its tutorial.
    Shower("Upgrade")->Object().Destroy();
    Step(2);
    EXPECT_EQ(_tutorials->CurrentTutorialTypeID(), TutorialTypeID::ShowCollectSkillWindow);
    // The chain goes on but does not mark the tutorial as done, unlike a step that is passed over,
    // so it can be shown again later.
    EXPECT_TRUE(_tutorials->CanShow(TutorialTypeID::WeaponUpgrade));
}

// After the first 8 frames the hand is still hidden at 3.1 s and at 3.1 + 2.8 = 5.9 s, and it is
// there at 6.2 s. That fits reels that stop at about 3 s and a further wait of 3 s.
TEST_F(LobbyTutorialsTest, TheSkillHandComesThreeSecondsAfterTheReelsOnTheRarestSlot) {
    SkillsChooseWindow& window = OpenSkillWindow();
    Step(8);
    EXPECT_FALSE(window.RerollButton().Object().ActiveSelf());  // hidden during the tutorial
    hf::SceneObject& hand = Find(window.Object(), "Tutorial/Step/HandHint");
    StepSeconds(3.1);  // the reels have stopped
    EXPECT_FALSE(hand.ActiveSelf());
    StepSeconds(2.8);
    EXPECT_FALSE(hand.ActiveSelf());
    StepSeconds(0.3);
    ASSERT_TRUE(hand.ActiveSelf());
    SkillSlotView& rarest = window.Roulette().GetMostRareSlot();
    // The slot itself is lifted, like the buttons of the chain.
    EXPECT_NE(rarest.Object().Parent()->GetComponent<FakeElementViewer>(), nullptr);
    // Equal rarity is allowed: several offers may share the highest one, and the hand then points
    // at one of them.
    for (auto& slot : window.Roulette().OfferedSlots())
        EXPECT_LE(slot->SkillStaticData()->RareTypeID, rarest.SkillStaticData()->RareTypeID);

    // Pressed while lifted, the slot still makes its choice, and the count of 1 below shows that
    // it was taken just once.
    Press(rarest.Object());
    Step(2);
    EXPECT_FALSE(_tutorials->CanShow(TutorialTypeID::CollectSkill));
    EXPECT_EQ(_skills->CollectedCount(), 1);
}

TEST_F(LobbyTutorialsTest, AChoiceBeforeTheHandEndsTheSkillStepWithoutIt) {
    SkillsChooseWindow& window = OpenSkillWindow();
    // The reels have stopped by now, but the hand is not due until about 6 s, so the choice falls
    // in between.
    StepSeconds(3.2);
    Press(window.Roulette().OfferedSlots()[0]->Object());
    Step(2);
    // The choice completes the tutorial although its hand was not shown, so the tutorial does not
    // return the next time.
    EXPECT_FALSE(_tutorials->CanShow(TutorialTypeID::CollectSkill));
    EXPECT_FALSE(Find(window.Object(), "Tutorial/Step/HandHint").ActiveSelf());
}

}  // namespace
}  // namespace hive::test
