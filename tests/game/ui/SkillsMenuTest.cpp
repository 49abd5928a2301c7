/*
 * Plays the skills menu from the lobby: the collection of skill slots, the paid roulette that
 * offers skills, and the re-roll inside its window. Tests start a roulette through the menu's
 * button, step the clock until the reels stop, then press an offered slot. The gem balance, the
 * collected skills and the state of the window show whether a press was accepted. Time matters
 * throughout: an offer can be taken only after the roll, and the window goes a moment after the
 * choice.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/data/ParameterBonusStaticData.h"
#include "game/ui/LobbyMenusFixture.h"
#include "game/ui/skills/PricedButton.h"
#include "game/ui/skills/RouletteSkillsColumn.h"
#include "game/ui/skills/SkillSlotView.h"
#include "game/ui/skills/SkillsChooseRoulette.h"
#include "game/ui/skills/SkillsChooseWindow.h"
#include "game/ui/skills/SkillsCollectionViewer.h"
#include "game/ui/skills/SkillsMenu.h"

namespace hive::test {
namespace {

class SkillsMenuTest : public LobbyMenusTest {
protected:
    /// Pays for a roulette with the start button and returns its window.
    SkillsChooseWindow& StartRoulette(SkillsMenu& menu) {
        Press(menu.StartButton().Object());
        SkillsChooseWindow* window = menu.SkillsChooseWindow.TryGet();
        // Throwing ends the test at once when the press opened no window, and lets callers work
        // with a plain reference.
        if (!window) throw hf::InvalidOperationError("no choice window");
        return *window;
    }
    int Gems() { return _wallet->GetPrice(CurrencyTypeID::Gem).Amount; }
    /// Collects skills until `left` are uncollected.
    void CollectAllBut(int left) {
        std::vector<int> ids;
        // The ids are copied first, so the collecting loop does not walk the service's own
        // container while Collect changes its state.
        for (auto& [id, skill] : _skills->AllSkills()) ids.push_back(id);
        // With 24 skills, none collected and `left` at 6, the first 18 are collected. If no more
        // than `left` remain, nothing happens.
        int uncollected = static_cast<int>(ids.size()) - _skills->CollectedCount();
        for (int id : ids)
            if (uncollected > left && !_skills->IsCollected(id)) {
                _skills->Collect(id);
                --uncollected;
            }
    }
    // Returned by value, so a test can keep one offer and compare it with the next.
    SkillList Offer(SkillsChooseWindow& window) { return window.Collection(); }
};

TEST_F(SkillsMenuTest, TheCollectionRevealsCollectedSkillsFirstInTheirGroup) {
    BuildLobby();
    SkillsMenu& menu = OpenSkillsMenu();
    SkillsCollectionViewer& viewer = menu.CollectionViewer();
    ASSERT_EQ(viewer.Containers().size(), 4u);
    for (auto& group : viewer.Containers()) EXPECT_FLOAT_EQ(group->Height(), 2 * 312.5f);  // six a group
    // Four groups of 625, three gaps of 50 and 300 more make 2950.
    EXPECT_FLOAT_EQ(viewer.Content().Size().y, 300 + 4 * 625 + 3 * 50);

    RaredSkillsContainerView& common = *viewer.Containers()[0];
    SkillSlotView& third = *common.CreatedSlots()[2];
    auto description = [](SkillSlotView& slot) {
        return slot.Object().Find("Body/Label/Text")->GetComponent<hf::Text>()->GetText();
    };
    EXPECT_EQ(description(third), "????");
    EXPECT_FALSE(third.Object().Find("Body/Icon")->ActiveSelf());
    EXPECT_FALSE(third.Object().GetComponent<hf::Button>()->Enabled());

    // No Step follows: the slot has to reveal itself and move to the front within this call.
    _skills->Collect(third.SkillStaticData()->TypeID());
    EXPECT_NE(description(third).find("Magnet"), std::string::npos) << description(third);
    EXPECT_TRUE(third.Object().Find("Body/Icon")->ActiveSelf());
    EXPECT_TRUE(third.Object().GetComponent<hf::Button>()->Enabled());
    EXPECT_EQ(third.Object().SiblingIndex(), 0);
}

TEST_F(SkillsMenuTest, APaidRouletteStopsOnItsOfferAndTakesOneChoice) {
    BuildLobby();
    SetGems(100);
    _tutorials->Complete(TutorialTypeID::CollectSkill);
    SkillsMenu& menu = OpenSkillsMenu();
    EXPECT_EQ(menu.StartButton().CurrentPrice().Amount, 5);
    SkillsChooseWindow& window = StartRoulette(menu);
    EXPECT_EQ(Gems(), 95);
    auto& slots = window.Roulette().OfferedSlots();
    ASSERT_EQ(slots.size(), 3u);
    for (auto& column : window.Roulette().Columns()) EXPECT_TRUE(column->Object().ActiveSelf());
    EXPECT_FALSE(slots[0]->Object().GetComponent<hf::Animator>()->GetBool(SkillSlotView::IsButtonParameter));
    // A second roll during the first is an error, not a silent restart.
    EXPECT_THROW(window.StartRollRoulette(false), hf::InvalidOperationError);

    // These phases add up to 3.0 s, which leaves 0.1 s to spare.
    StepSeconds(3.1);  // 1 s wait, the reels (the last stops after 1.5 s), half a second
    for (auto& slot : slots)
        EXPECT_TRUE(slot->Object().GetComponent<hf::Animator>()->GetBool(SkillSlotView::IsButtonParameter));
    int collected = 0;
    _skills->Collected().Connect([&] { ++collected; });
    const ParameterBonusStaticData* chosen = slots[1]->SkillStaticData();
    // Both presses land before the next step, while the window still exists, so the second has to
    // be refused by the choice already made.
    Press(slots[1]->Object());
    Press(slots[0]->Object());
    EXPECT_EQ(collected, 1);
    EXPECT_TRUE(_skills->IsCollected(chosen->TypeID()));
    EXPECT_EQ(_skills->CollectedCount(), 1);
    EXPECT_TRUE(window.IsCompleted);
    // The collection came to the chosen skill's slot, which plays its welcome.
    SkillSlotView* shown = nullptr;
    for (auto& group : menu.CollectionViewer().Containers())
        if (!shown) shown = group->TryGetSkillSlot(*chosen);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->Object().GetComponent<hf::Animator>()->GetCurrentStateInfo(0).IsName("New"));
    // Time for the window to close; the menu's reference to it is then empty, and the next
    // roulette costs 15 instead of 5.
    StepSeconds(0.3);
    EXPECT_FALSE(menu.SkillsChooseWindow);
    EXPECT_EQ(menu.StartButton().CurrentPrice().Amount, 15);
}

TEST_F(SkillsMenuTest, AReRollIsRefusedWhileRollingAndOnceASkillIsChosen) {
    BuildLobby();
    SetGems(100);
    _tutorials->Complete(TutorialTypeID::CollectSkill);
    SkillsMenu& menu = OpenSkillsMenu();
    SkillsChooseWindow& window = StartRoulette(menu);
    ASSERT_TRUE(window.RerollButton().Object().ActiveSelf());
    SkillList first = Offer(window);

    // Called directly, so the refusal is checked whatever state the button is in.
    window.TryRerrol();  // the reels still spin
    EXPECT_EQ(Gems(), 95);
    EXPECT_EQ(Offer(window), first);

    StepSeconds(3.1);
    Press(window.RerollButton().Object());
    EXPECT_EQ(Gems(), 90);
    // The new offer shares no skill with the first, which is why a re-roll needs three skills
    // beyond the three on show.
    for (const auto& skill : Offer(window))
        EXPECT_EQ(std::count(first.begin(), first.end(), skill), 0) << "offered again: " << skill->TypeID();
    StepSeconds(3);
    ASSERT_FALSE(window.IsRolling());
    Press(window.Roulette().OfferedSlots()[0]->Object());
    ASSERT_TRUE(window.IsCompleted);

    // The window is closing: a re-roll now would only take gems.
    window.TryRerrol();
    // Both ways in are tried, the method and the button, and neither may take gems or start the
    // reels.
    Press(window.RerollButton().Object());
    EXPECT_EQ(Gems(), 90);
    EXPECT_FALSE(window.IsRolling());
}

TEST_F(SkillsMenuTest, TheReRollNeedsSixSkillsLeftAndTheStartButtonOneSkill) {
    BuildLobby();
    SetGems(10000);
    _tutorials->Complete(TutorialTypeID::CollectSkill);
    // Six left are just enough for an offer of three and a fresh three after it. Choosing one
    // leaves five, and the next window hides its re-roll button.
    CollectAllBut(6);
    SkillsMenu& menu = OpenSkillsMenu();
    SkillsChooseWindow& six = StartRoulette(menu);
    EXPECT_TRUE(six.RerollButton().Object().ActiveSelf());
    StepSeconds(3.1);
    Press(six.Roulette().OfferedSlots()[0]->Object());
    // The first window has to be gone before the next roulette starts, as StartRoulette returns
    // whichever window the menu refers to.
    StepSeconds(0.3);

    SkillsChooseWindow& five = StartRoulette(menu);
    EXPECT_FALSE(five.RerollButton().Object().ActiveSelf());
    StepSeconds(3.1);
    Press(five.Roulette().OfferedSlots()[0]->Object());
    StepSeconds(0.3);

    // Collects the last four with the menu open; the start button has to hide without a step.
    CollectAllBut(0);
    EXPECT_FALSE(menu.StartButton().Object().ActiveSelf());
}

TEST_F(SkillsMenuTest, AnOfferOfTwoShowsTwoReels) {
    BuildLobby();
    SetGems(10000);
    _tutorials->Complete(TutorialTypeID::CollectSkill);
    CollectAllBut(2);
    SkillsMenu& menu = OpenSkillsMenu();
    SkillsChooseWindow& window = StartRoulette(menu);
    auto& columns = window.Roulette().Columns();
    EXPECT_TRUE(columns[0]->Object().ActiveSelf());
    EXPECT_TRUE(columns[1]->Object().ActiveSelf());
    EXPECT_FALSE(columns[2]->Object().ActiveSelf());
    // An offered slot and four filler pictures a reel: 4 x (290 + 20) of travel.
    EXPECT_FLOAT_EQ(columns[0]->TotalHeight(), 4 * 310.f);
    // Five pictures stand 310 apart, so going from the first to the last takes four steps, 1240 in
    // all.
    EXPECT_EQ(columns[0]->Column().ChildCount(), 5u);
}

}  // namespace
}  // namespace hive::test
