/*
 * Drives the weapons menu by pressing its buttons and compares what the cards and the details
 * window show with the state of the wallet and the weapon service. Most tests build the lobby, set
 * coins, levels or unlocks, and only then open the menu, so the cards start from that state. Later
 * changes have to reach the open cards by themselves. The AK-47 is the weapon equipped at the
 * start. The last test calls the parameter formatting directly, with no interface.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "game/ui/LobbyMenusFixture.h"
#include "game/ui/weapons/WeaponCard.h"
#include "game/ui/weapons/WeaponCardsContainer.h"
#include "game/ui/weapons/WeaponPropertyInfoView.h"
#include "game/ui/weapons/WeaponSpecsWindow.h"
#include "game/ui/weapons/WeaponUpgradeButton.h"
#include "game/ui/weapons/WeaponUpgradePointsViewer.h"
#include "game/ui/weapons/WeaponsMenu.h"

namespace hive::test {
namespace {

class WeaponsMenuTest : public LobbyMenusTest {
protected:
    // Throws when no card has the type, so a missing card ends the test with an error instead of
    // giving a null to check.
    WeaponCard& Card(WeaponsMenu& menu, WeaponTypeID type) {
        for (auto& card : menu.CardsContainer().Cards())
            if (card->WeaponTypeID() == type) return *card;
        throw hf::KeyNotFoundError("no card");
    }
    // Reads the object's own flag, so a child can count as shown while its parent is hidden.
    bool Shown(hf::SceneObject& card, std::string_view path) { return Find(card, path).ActiveSelf(); }
    std::string TextAt(hf::SceneObject& root, std::string_view path) {
        return Find(root, path).GetComponent<hf::Text>()->GetText();
    }
    // Takes the last window found under the interface root, or null when there is none, which is
    // how a test sees that the window has gone.
    WeaponSpecsWindow* OpenSpecs() {
        auto windows = UiRootObject().GetComponentsInChildren<WeaponSpecsWindow>();
        return windows.empty() ? nullptr : windows.back();
    }
};

constexpr auto Ak = WeaponTypeID::Ak47;

TEST_F(WeaponsMenuTest, AnUpgradePaysFromTheWalletAndPulsesTheNewBar) {
    BuildLobby();
    // Exactly the first price, so the wallet must end at 0 and the next upgrade, at 145, is out of
    // reach.
    SetCoins(50);  // the first upgrade of the AK-47
    WeaponsMenu& menu = OpenWeaponsMenu();
    WeaponCard& card = Card(menu, Ak);
    hf::SceneObject& object = card.Object();
    WeaponUpgradeButton& upgrade = card.UpgradeButton();
    ASSERT_TRUE(upgrade.Object().ActiveSelf());
    EXPECT_EQ(TextAt(upgrade.Object(), "Face/Price"), "50");
    EXPECT_TRUE(upgrade.GetButton().IsInteractable());
    EXPECT_TRUE(Shown(object, "Body/UpgradeButton/CanUpgrade"));

    // Clears earlier entries so that the comparison below holds the feedback of this one press, in
    // order.
    _log.clear();
    Press(upgrade.Object());
    EXPECT_EQ(_wallet->GetPrice(CurrencyTypeID::Coin).Amount, 0);
    EXPECT_EQ(_weapons->GetCurrentLevel(Ak), 1);
    EXPECT_EQ(_log, (FeedbackLog{"Click", "LightImpact", "MediumImpact"}));
    // The next price stands in red on a button that no longer takes presses; the mark is gone.
    EXPECT_EQ(TextAt(upgrade.Object(), "Face/Price"), "145");
    EXPECT_EQ(Find(upgrade.Object(), "Face/Price").GetComponent<hf::Text>()->GetColor(),
              hf::Color(1, 0, 0, 1));
    EXPECT_FALSE(upgrade.GetButton().IsInteractable());
    EXPECT_FALSE(Shown(object, "Body/UpgradeButton/CanUpgrade"));
    EXPECT_EQ(TextAt(object, "Body/Level/Value"), "1");
    EXPECT_TRUE(object.GetComponent<hf::Animator>()->GetCurrentStateInfo(0).IsName("Upgrade"));

    auto* levels = Find(object, "Body/LevelPoints").GetComponent<WeaponUpgradePointsViewer>();
    ASSERT_TRUE(levels->IsPulsing());
    // Bars count from 0 and levels from 1: buying level 1 pulses bar 0, and bar 1 stays at rest.
    EXPECT_GT(levels->Bars()[0]->Object().LocalScale().x, 1.f);
    EXPECT_EQ(levels->Bars()[1]->Object().LocalScale().x, 1.f);
    StepSeconds(0.5);
    EXPECT_FALSE(levels->IsPulsing());

    Press(upgrade.Object());  // refused: nothing is paid or bought
    EXPECT_EQ(_weapons->GetCurrentLevel(Ak), 1);
}

TEST_F(WeaponsMenuTest, AnUpgradeDuringAPulseStartsTheNextBarFromRest) {
    BuildLobby();
    WeaponsMenu& menu = OpenWeaponsMenu();
    auto* levels =
        Find(Card(menu, Ak).Object(), "Body/LevelPoints").GetComponent<WeaponUpgradePointsViewer>();
    // Calls the viewer directly, so neither the wallet nor the weapon's real level matters here.
    // Level 3 pulses bar 2.
    levels->OnUpdate(3);
    // Nine frames leave the pulse unfinished, which the assertion confirms before the next upgrade
    // comes in.
    StepSeconds(0.15);
    ASSERT_GT(levels->Bars()[2]->Object().LocalScale().x, 1.f);
    levels->OnUpdate(4);
    // The interrupted bar must go straight back to scale 1; otherwise it would stay enlarged, as
    // the pulse has moved on to bar 3.
    EXPECT_EQ(levels->Bars()[2]->Object().LocalScale().x, 1.f);
    EXPECT_EQ(levels->ActivePoints(), 4);
    EXPECT_TRUE(levels->IsPulsing());
}

TEST_F(WeaponsMenuTest, EachCardShowsTheStateOfItsWeapon) {
    BuildLobby();
    _weapons->UnlockWeapon(WeaponTypeID::Rifle2);
    // Writes the level into the saved progress before the menu opens. The front record is the
    // AK-47's, the weapon owned from the start.
    Profile().WeaponsProgress.UnlockedWeapons.front().Level = _weapons->MaxUpgradePoints();
    // Plenty of coins, so that the rifle's CanUpgrade mark depends on its being equipped and not
    // on the price.
    SetCoins(100000);
    WeaponsMenu& menu = OpenWeaponsMenu();

    hf::SceneObject& top = Card(menu, Ak).Object();
    EXPECT_TRUE(Shown(top, "Body/MaxLevel"));
    EXPECT_TRUE(Shown(top, "Body/Equipped"));
    // At full level there is nothing to upgrade, and an equipped weapon offers no equip button.
    for (auto path : {"Body/UpgradeButton", "Body/EquipButton", "Body/UnlockInfo", "Body/IcoField/Lock"})
        EXPECT_FALSE(Shown(top, path)) << path;

    hf::SceneObject& locked = Card(menu, WeaponTypeID::ShotGun2).Object();
    EXPECT_TRUE(Shown(locked, "Body/IcoField/Lock"));
    EXPECT_EQ(TextAt(locked, "Body/UnlockInfo/Text"), "Chapter 4");
    EXPECT_EQ(Find(locked, "Body/IcoField").GetComponent<hf::Image>()->GetSprite(),
              _assets->Load<hf::Sprite>("Sprites/UI/RarityFieldLocked").get());
    for (auto path : {"Body/UpgradeButton", "Body/EquipButton", "Body/MaxLevel", "Body/Equipped"})
        EXPECT_FALSE(Shown(locked, path)) << path;

    // Equipping the rifle moves the marker and the upgrade button to its card.
    hf::SceneObject& rifle = Card(menu, WeaponTypeID::Rifle2).Object();
    ASSERT_TRUE(Shown(rifle, "Body/EquipButton"));
    Press(Find(rifle, "Body/EquipButton"));
    EXPECT_EQ(_weapons->EquippedWeapon(), WeaponTypeID::Rifle2);
    EXPECT_TRUE(Shown(rifle, "Body/Equipped"));
    EXPECT_TRUE(Shown(rifle, "Body/UpgradeButton"));
    EXPECT_TRUE(Shown(rifle, "Body/UpgradeButton/CanUpgrade"));
    EXPECT_FALSE(Shown(top, "Body/Equipped"));
    EXPECT_TRUE(Shown(top, "Body/EquipButton"));
    // The AK-47 is still at full level, but the mark goes away with the equipped state, just as
    // the upgrade button shows on the equipped card alone.
    EXPECT_FALSE(Shown(top, "Body/MaxLevel"));
}

TEST_F(WeaponsMenuTest, TheDetailsWindowMarksTheWeaponSeenAndEquipsIt) {
    BuildLobby();
    _weapons->UnlockWeapon(WeaponTypeID::Rifle2);
    WeaponsMenu& menu = OpenWeaponsMenu();
    hf::SceneObject& rifle = Card(menu, WeaponTypeID::Rifle2).Object();
    ASSERT_TRUE(Shown(rifle, "Body/New"));

    // The body of the card is itself a button, and pressing it opens the details window.
    Press(Find(rifle, "Body"));
    WeaponSpecsWindow* window = OpenSpecs();
    ASSERT_NE(window, nullptr);
    hf::SceneObject& panel = Find(window->Object(), "Popup/Panel");
    EXPECT_EQ(TextAt(panel, "Name"), "Rifle");
    EXPECT_TRUE(Shown(panel, "EquipButton"));
    EXPECT_FALSE(Shown(panel, "BackButton"));
    EXPECT_FALSE(Shown(panel, "UnlockInfo"));
    // Level 0: the base value and its unit alone.
    EXPECT_EQ(TextAt(panel, "Rows/FireRate/Value"), "0.45 sec");
    EXPECT_EQ(TextAt(panel, "Rows/Damage/Value"), "50");
    // Opening the window updates the service at once, while the card keeps its mark until closing
    // starts.
    EXPECT_FALSE(_weapons->HasNewWeapons());
    EXPECT_TRUE(Shown(rifle, "Body/New"));  // until the window closes

    Press(Find(panel, "EquipButton"));
    EXPECT_EQ(_weapons->EquippedWeapon(), WeaponTypeID::Rifle2);
    // The press equips the weapon and closes the window; the card is already up to date before the
    // hide animation has run.
    EXPECT_FALSE(Shown(rifle, "Body/New"));
    EXPECT_TRUE(Shown(rifle, "Body/Equipped"));
    StepSeconds(0.3);
    EXPECT_EQ(OpenSpecs(), nullptr);

    // An upgraded weapon shows its level-0 value and the current one; a locked one its chapter.
    Profile().WeaponsProgress.UnlockedWeapons.front().Level = 5;
    menu.TryShowSpecsWindow(_weapons->GetWeaponStaticData(Ak));
    hf::SceneObject& ak = Find(OpenSpecs()->Object(), "Popup/Panel");
    EXPECT_EQ(TextAt(ak, "Rows/Magazine/Value"), "30<color=#59FF00> > 35 </color>");
    // The rifle was equipped above, so the AK-47 can be equipped again.
    EXPECT_TRUE(Shown(ak, "EquipButton"));
    OpenSpecs()->Object().Destroy();
    // Lets the destroy finish, so that OpenSpecs() finds the next window and not this one.
    Step();
    menu.TryShowSpecsWindow(_weapons->GetWeaponStaticData(WeaponTypeID::ShotGun2));
    hf::SceneObject& locked = Find(OpenSpecs()->Object(), "Popup/Panel");
    EXPECT_EQ(TextAt(locked, "UnlockInfo/Text"), "Chapter 4");
    EXPECT_FALSE(Shown(locked, "EquipButton"));
    EXPECT_FALSE(Shown(locked, "BackButton"));
}

TEST_F(WeaponsMenuTest, ParameterTextsRoundAndRefuseWhatIsNoWeaponRow) {
    WeaponParameters parameters;
    parameters.AttackRadius = 7;
    parameters.FireTempo = 0.125f;
    using P = PerkParameterTypeID;
    struct Case {
        float damage;
        P id;
        const char* text;
    };
    // A half rounds to the even neighbour: 12.5 gives 12 and 13.5 gives 14. The radius keeps two
    // decimals, so 7 becomes 7.00, and the magazine shows its default of 0.
    for (Case c : {Case{12.5f, P::WeaponBulletDamage, "12"}, Case{13.5f, P::WeaponBulletDamage, "14"},
                   Case{0, P::WeaponAttackRadius, "7.00"}, Case{0, P::WeaponMagazine, "0"}}) {
        parameters.BulletForce.BulletDamage = c.damage;
        EXPECT_EQ(WeaponPropertyInfoView::GetBaseParameterValueText(parameters, c.id), c.text);
    }
    // Caught by hand because the message matters too: it must name the refused parameter.
    try {
        WeaponPropertyInfoView::GetBaseParameterValueText(parameters, P::WeaponBulletSpeed);
        ADD_FAILURE() << "no error";
    } catch (const hf::Error& e) {
        EXPECT_STREQ(e.what(), "WeaponBulletSpeed is bad parameter for weapon!");
    }
    EXPECT_THROW(WeaponPropertyInfoView::GetBaseParameterValueText(parameters, P::MovementSpeed),
                 hf::ArgumentOutOfRangeError);
}

}  // namespace
}  // namespace hive::test
