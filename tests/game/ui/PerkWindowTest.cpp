#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/HudTestSupport.h"
#include "game/ui/perks/CurrencyForChooseButton.h"
#include "game/ui/perks/NotFirstPerkLevelBorder.h"
#include "game/ui/perks/PerkButton.h"
#include "game/ui/perks/PerkCollectWindow.h"
#include "game/ui/perks/PerkSelector.h"
#include "game/ui/perks/PerkSlotView.h"
#include "game/ui/perks/PerkSlotsContainerView.h"
#include "game/ui/widgets/GradeCounterView.h"

namespace hive::test {
namespace {

class PerkWindowTest : public HudTest {
protected:
    /// The level offers perks of these chains only, each with the same weight.
    void OfferOnly(std::vector<PerkChainTypeID> chains) {
        auto& drop = _loop->level.PerkDropConfig;
        drop.Override.clear();
        drop.Default.Datas.clear();
        for (PerkChainTypeID chain : chains) drop.Default.Datas.push_back({chain, 10});
    }
    PerkCollectWindow& OpenWindow() {
        auto& window = Open<PerkCollectWindow>(WindowTypeId::PerkCollectWindow);
        window.Init();
        Step();
        return window;
    }
    static std::vector<hf::SceneObject*> Cards(PerkCollectWindow& window) {
        std::vector<hf::SceneObject*> cards;
        for (auto& child : window.Selector().Object().Children())
            if (!child->IsDestroyed()) cards.push_back(child.get());
        return cards;
    }
    static std::string TextAt(hf::SceneObject& object, const char* path) {
        return object.Find(path)->GetComponent<hf::Text>()->GetText();
    }
    static std::string State(hf::Component& component) {
        return component.Object().GetComponent<hf::Animator>()->GetCurrentStateInfo(0).name;
    }
};

// Fewer than three perks leave room that currency cards fill: coins for one gap, coins and gems for more.
TEST_F(PerkWindowTest, CurrencyCardsFillTheRowWhenTooFewPerksAreLeft) {
    BuildLevel();
    struct Case {
        std::vector<PerkChainTypeID> chains;
        std::vector<std::string> cards;  // a chain's name, or the currency card's count text
    } cases[] = {
        {{PerkChainTypeID::Damage, PerkChainTypeID::MoveSpeed, PerkChainTypeID::MaxHP},
         {"Damage", "Move speed", "Max health"}},
        {{PerkChainTypeID::Damage, PerkChainTypeID::MoveSpeed}, {"Damage", "Move speed", "+10 Coins"}},
        {{PerkChainTypeID::Damage}, {"Damage", "+10 Coins", "+1 Gems"}},
        {{}, {"+10 Coins", "+1 Gems"}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.cards.size());
        OfferOnly(c.chains);
        auto& window = OpenWindow();
        std::vector<std::string> shown;
        for (hf::SceneObject* card : Cards(window)) {
            if (card->GetComponent<PerkButton>()) {
                shown.push_back(TextAt(*card, "Name"));
                EXPECT_FALSE(TextAt(*card, "Properties").empty());
            } else {
                shown.push_back(TextAt(*card, "Count"));
            }
        }
        // Perk cards come out in the order drawn; compare as sets, currency cards last.
        std::vector<std::string> expected = c.cards;
        std::sort(shown.begin(), shown.begin() + static_cast<long>(c.chains.size()));
        std::sort(expected.begin(), expected.begin() + static_cast<long>(c.chains.size()));
        EXPECT_EQ(shown, expected);
        window.Deactivate();
        Step();
    }
}

// A choice is taken once, however fast the clicks come, and play resumes 0.75 s of real time later while
// the game stands still.
TEST_F(PerkWindowTest, TheFirstChoiceCountsAndPlayResumesAfterThreeQuartersOfASecond) {
    BuildLevel();
    OfferOnly({PerkChainTypeID::Damage, PerkChainTypeID::MoveSpeed});
    Rt().SetTimeScale(0);
    auto& window = OpenWindow();
    auto cards = Cards(window);
    ASSERT_EQ(cards.size(), 3u);
    auto* first = cards[0]->GetComponent<PerkButton>();
    const PerkStaticData* taken = first->Perk;
    cards[0]->GetComponent<hf::Button>()->Press();
    cards[0]->GetComponent<hf::Button>()->Press();
    cards[1]->GetComponent<hf::Button>()->Press();
    cards[2]->GetComponent<hf::Button>()->Press();  // the coins card
    EXPECT_EQ(_loop->perks->Container().CollectedPerks(), std::vector<const PerkStaticData*>{taken});
    EXPECT_EQ(_loop->wallet->Coins.Amount, 0);
    EXPECT_EQ(window.Selector().SelectedButton(), first);
    const auto& chain = StaticData().ForPerkChain(taken->ChainTypeID);
    EXPECT_EQ(_analytics.events.back(), "perk pick " + chain.Name + " 1");
    StepSeconds(0.7);
    EXPECT_TRUE(_states.entered.empty());
    StepSeconds(0.1);
    EXPECT_EQ(_states.entered, std::vector<std::string>{"Play"});
    // The slot that the new chain fills pops in.
    auto& slots = window.Slots().SkillsSlots();
    ASSERT_FALSE(slots.empty());
    EXPECT_EQ(slots[0]->PerkChainStaticData, &chain);
    EXPECT_EQ(State(*slots[0]), PerkSlotView::NewState);
    // Leaving the perk state hides the window, and the end of its hide destroys it.
    hf::Ref<hf::SceneObject> object = &window.Object();
    window.Hide();
    StepSeconds(0.3);
    EXPECT_FALSE(object);
}

TEST_F(PerkWindowTest, ACurrencyCardPaysTheLevelWallet) {
    BuildLevel();
    OfferOnly({});
    auto& window = OpenWindow();
    auto cards = Cards(window);
    ASSERT_EQ(cards.size(), 2u);
    cards[1]->GetComponent<hf::Button>()->Press();
    cards[0]->GetComponent<hf::Button>()->Press();
    int gems = StaticData().Balance().DefaultParameters.PerkSelectWindowDefaults.GemsForChoose;
    EXPECT_EQ(_loop->wallet->Gems.Amount, gems);
    EXPECT_EQ(_loop->wallet->Coins.Amount, 0);
    EXPECT_EQ(_analytics.events.back(), "perk currency Gem");
    EXPECT_EQ(TextAt(*cards[1], "Name"), "Gems");
}

// The card's border tells the perk's level in its chain: its colour (the last one for every higher level),
// its pips, and the "new" badge for a chain's first perk.
TEST_F(PerkWindowTest, TheBorderShowsThePerksLevel) {
    BuildLevel();
    auto& border = *Make("UI/Widgets/PerkButton").Find("Border")->GetComponent<NotFirstPerkLevelBorder>();
    ASSERT_EQ(border.Colors.size(), 4u);
    auto* pips = border.Object().Find("Pips")->GetComponent<GradeCounterView>();
    const hf::Sprite* onSprite = _assets->Load<hf::Sprite>("Sprites/UI/PipOn").get();
    struct Case {
        int level;
        bool isNew;
        size_t colour;
    } cases[] = {{1, true, 0}, {3, false, 2}, {5, false, 3}};
    for (auto& c : cases) {
        SCOPED_TRACE(c.level);
        border.Show(c.level, c.isNew);
        EXPECT_TRUE(border.Object().ActiveSelf());
        EXPECT_EQ(border.Object().Find("New")->ActiveSelf(), c.isNew);
        EXPECT_EQ(border.Object().GetComponent<hf::Image>()->GetColor(), border.Colors[c.colour]);
        int lit = 0;
        for (auto& image : pips->Images()) lit += image->GetSprite() == onSprite;
        EXPECT_EQ(lit, c.level);
    }
    border.Show(0, false);
    EXPECT_FALSE(border.Object().ActiveSelf());
}

// The panel rebuilds at every perk: a chain already in a slot plays "Add", a new one "New".
TEST_F(PerkWindowTest, TheSlotPanelFollowsTheCollectedPerks) {
    BuildLevel();
    _loop->perks->AddPerk(PerkOf(PerkChainTypeID::Damage, 1));
    auto& panel = *Make("UI/Widgets/PerkSlotsPanel").GetComponent<PerkSlotsContainerView>();
    panel.Init();
    ASSERT_EQ(panel.SkillsSlots().size(), 5u);
    ASSERT_EQ(panel.WeaponsSlots().size(), 5u);
    EXPECT_FALSE(panel.SkillsSlots()[1]->Object().Find("PerkIn")->ActiveSelf());
    _loop->perks->AddPerk(PerkOf(PerkChainTypeID::Damage, 2));
    EXPECT_EQ(State(*panel.SkillsSlots()[0]), PerkSlotView::AddState);
    _loop->perks->AddPerk(PerkOf(PerkChainTypeID::MoveSpeed, 1));
    EXPECT_EQ(State(*panel.SkillsSlots()[1]), PerkSlotView::NewState);
    EXPECT_EQ(State(*panel.SkillsSlots()[0]), PerkSlotView::ActiveFreeState);
    _loop->perks->AddPerk(PerkOf(PerkChainTypeID::Blades, 1));
    EXPECT_EQ(panel.WeaponsSlots()[0]->PerkChainStaticData,
              &StaticData().ForPerkChain(PerkChainTypeID::Blades));
    Step();
    // The old slots are gone: one row of five under each field.
    EXPECT_EQ(panel.Object().Find("Skills/Row")->ChildCount(), 5u);
    auto* pips = panel.SkillsSlots()[0]->Object().Find("Pips")->GetComponent<GradeCounterView>();
    EXPECT_EQ(pips->Images()[1]->GetSprite(), pips->Images()[0]->GetSprite());
    EXPECT_NE(pips->Images()[2]->GetSprite(), pips->Images()[0]->GetSprite());
}

TEST_F(PerkWindowTest, ACardWhosePerkWasCollectedMeanwhileAddsNothing) {
    BuildLevel();
    OfferOnly({PerkChainTypeID::Damage});
    auto& window = OpenWindow();
    auto* card = Cards(window)[0];
    _loop->perks->AddPerk(*card->GetComponent<PerkButton>()->Perk);
    ExpectError("Already collected");
    card->GetComponent<hf::Button>()->Press();
    EXPECT_EQ(_loop->perks->Container().CollectedPerks().size(), 1u);
    EXPECT_FALSE(window.Selector().IsClosing());
}

/// Sets a field of a component by its described key, as a template would.
template <class T, class C>
void SetField(C& component, const char* key, T value) {
    hf::Fields fields;
    component.Describe(fields);
    *static_cast<T*>(fields.Find(key)->value) = value;
}

// A scalable row copies its template pip as often as the maximum asks, dropping the copies of an earlier
// call; the animated row marks its last lit pip "Active".
TEST_F(PerkWindowTest, PipRowsScaleToTheirMaximumAndMarkTheNewestPip) {
    BuildLevel();
    hf::SceneObject& row = Rt().CreateObject("Row");
    hf::SceneObject& pip = Rt().CreateObject("Pip", &row);
    auto& pipImage = pip.AddComponent<hf::Image>();
    pip.AddComponent<hf::Animator>().SetController(hf::AssetRef<hf::AnimatorController>(
        _assets->Load<hf::AnimatorController>("Animators/Pip"), "Animators/Pip"));
    auto& scalable = row.AddComponent<GradeCounterViewScalable>();
    SetField(scalable, "_pipTemplate", hf::Ref<hf::Image>(&pipImage));
    SetField(scalable, "_parent", hf::Ref<hf::SceneObject>(&row));
    auto on = hf::AssetRef<hf::Sprite>(_assets->Load<hf::Sprite>("Sprites/UI/PipOn"), "Sprites/UI/PipOn");
    SetField(scalable, "_onSprite", on);
    scalable.Init(6);
    scalable.Init(4);
    Step();
    EXPECT_EQ(scalable.Images().size(), 4u);
    EXPECT_EQ(row.ChildCount(), 5u);  // the hidden template and four copies
    EXPECT_FALSE(pip.ActiveSelf());
    scalable.Show(3);
    EXPECT_EQ(scalable.Images()[2]->GetSprite(), on.Get());
    EXPECT_NE(scalable.Images()[3]->GetSprite(), on.Get());

    auto& animated = Rt().CreateObject("Animated").AddComponent<UpdateableGradeView>();
    SetField(animated, "_images", scalable.Images());
    animated.Show(2);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(scalable.Images()[i]->Object().GetComponent<hf::Animator>()->GetBool("Active"), i == 1)
            << i;
}

}  // namespace
}  // namespace hive::test
