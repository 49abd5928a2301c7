/*
 * Checks when the marks on the lobby's weapons and skills tab buttons go on and off. The fixture
 * places a small template with both buttons under the interface root, and the tests then change
 * the profile through the wallet, weapons and skills services. They read the marks straight after
 * a call, without running a frame, so the buttons have to react to the change itself.
 */
#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "game/ui/LobbyMenusFixture.h"
#include "game/ui/skills/SkillsMenu.h"
#include "game/ui/weapons/WeaponSpecsWindow.h"
#include "game/ui/weapons/WeaponsMenu.h"

namespace hive::test {
namespace {

// The weapons and skills tab buttons with their marks, as a lobby display carries them.
constexpr const char* TabsTemplate = R"({
  "name": "Tabs",
  "components": [{ "type": "RectTransform", "sizeDelta": [1000, 200] }],
  "children": [
    { "name": "Weapons", "template": "UI/Shared/Button",
      "components": [
        { "type": "Animator", "controller": "Animators/PressedButton" },
        { "type": "WeaponsMenuButton", "MenuTypeID": "Weapons", "_animator": ".", "_button": ".", "_image": ".",
          "_nameText": "Face/Label", "_notificator": "New", "_canUpgradeIndicator": "Up" } ],
      "children": [
        { "name": "New", "components": [{ "type": "RectTransform" }] },
        { "name": "Up", "components": [{ "type": "RectTransform" }] } ] },
    { "name": "Skills", "template": "UI/Shared/Button",
      "components": [
        { "type": "Animator", "controller": "Animators/PressedButton" },
        { "type": "SkillsMenuButton", "MenuTypeID": "Skills", "_animator": ".", "_button": ".", "_image": ".",
          "_nameText": "Face/Label", "_notificator": "New" } ],
      "children": [{ "name": "New", "components": [{ "type": "RectTransform" }] }] }
  ]
})";

class LobbyTabButtonsTest : public LobbyMenusTest {
protected:
    // The order matters: the template is written before the store opens on the copy, the store is
    // set before BuildLobby would load the default one, and the buttons get the main menu that
    // BuildLobby makes.
    void SetUp() override {
        LobbyMenusTest::SetUp();
        _copy.Write("UI/TestTabs", TabsTemplate);
        Assets(_copy.Root());
        BuildLobby();
        hf::InstantiateOptions options;
        options.parent = &UiRootObject();
        options.resolver = &_container;
        _tabs = &hf::Instantiate(_assets->LoadTemplate("UI/TestTabs"), options);
        _tabs->Find("Weapons")->GetComponent<WeaponsMenuButton>()->Init(*_mainMenu);
        _tabs->Find("Skills")->GetComponent<SkillsMenuButton>()->Init(*_mainMenu);
    }
    // Reads the object's own active flag, whatever its parents' state. The path starts below the
    // tabs and has to exist.
    bool Shown(const char* path) { return _tabs->Find(path)->ActiveSelf(); }

    AssetCopy _copy;
    hf::SceneObject* _tabs = nullptr;
};

TEST_F(LobbyTabButtonsTest, TheWeaponsTabMarksAnUpgradeAndNewWeaponsUntilTheyAreSeen) {
    EXPECT_FALSE(Shown("Weapons/Up"));
    EXPECT_FALSE(Shown("Weapons/New"));
    // Goes through the wallet service, unlike SetCoins, which writes the amount straight into the
    // profile. 50 coins are enough for an upgrade.
    _wallet->Add(CurrencyTypeID::Coin, 50);
    EXPECT_TRUE(Shown("Weapons/Up"));
    _weapons->UnlockWeapon(WeaponTypeID::Rifle2);
    // Asserted, since the check at the end would mean nothing if the mark had not come on first.
    ASSERT_TRUE(Shown("Weapons/New"));

    WeaponsMenu& menu = OpenWeaponsMenu();
    // The weapon counts as seen once its details are shown.
    menu.TryShowSpecsWindow(_weapons->GetWeaponStaticData(WeaponTypeID::Rifle2));
    EXPECT_FALSE(Shown("Weapons/New"));  // it was the last new weapon
}

TEST_F(LobbyTabButtonsTest, TheSkillsTabMarksARouletteThatCanBePaid) {
    EXPECT_FALSE(Shown("Skills/New"));
    // 5 gems cover the price of the roulette while no skill has been collected.
    _wallet->Add(CurrencyTypeID::Gem, 5);
    EXPECT_TRUE(Shown("Skills/New"));
    // A collected skill raises the price past the wallet without touching it.
    _skills->Collect(_skills->AllSkills().begin()->first);
    // The wallet still holds its 5 gems, so no change of currency can have put the mark out: the
    // button has to follow the collected skills as well.
    EXPECT_FALSE(Shown("Skills/New"));
}

}  // namespace
}  // namespace hive::test
