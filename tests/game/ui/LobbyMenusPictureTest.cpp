#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "support/OffscreenContext.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/LobbyMenusFixture.h"
#include "game/ui/skills/PricedButton.h"
#include "game/ui/skills/SkillsChooseWindow.h"
#include "game/ui/skills/SkillsMenu.h"
#include "game/ui/weapons/WeaponCard.h"
#include "game/ui/weapons/WeaponCardsContainer.h"
#include "game/ui/weapons/WeaponSpecsWindow.h"
#include "game/ui/weapons/WeaponsMenu.h"

namespace hive::test {
namespace {

class LobbyMenusPictureTest : public LobbyMenusTest {
protected:
    void Shoot(hf::test::OffscreenContext& gl, const std::string& name, int w, int h) {
        gl.Clear(0.40f, 0.46f, 0.55f);
        _ui->Draw({w, h});
        if (const char* dir = std::getenv("HF_UI_SHOTS"))
            gl.SavePng(std::filesystem::path(dir) /
                       (name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
        _pixels = gl.ReadPixels();
        _w = w;
    }
    /// The colour at a point in interface units.
    std::array<int, 3> At(hf::Vec2 units) {
        hf::Vec2 p = _ui->Screen().UnitsToPixels(units);
        size_t i = (static_cast<size_t>(p.y) * static_cast<size_t>(_w) + static_cast<size_t>(p.x)) * 4;
        return {_pixels[i], _pixels[i + 1], _pixels[i + 2]};
    }
    std::vector<unsigned char> _pixels;
    int _w = 0;
};

// The weapons tab with one card of each state, the details window over it, the skills tab with a few skills
// collected and the roulette stopped on its offer, at a phone's and a wide screen's shape; with HF_UI_SHOTS
// set the pictures are saved there.
TEST_F(LobbyMenusPictureTest, MenusAndWindowsDrawAtBothScreenShapes) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    BuildLobby();
    _weapons->UnlockWeapon(WeaponTypeID::Rifle2);
    _weapons->UnlockWeapon(WeaponTypeID::ShotGun1);
    SetCoins(120);
    SetGems(200);
    _skills->Collect(_skills->GetSortedByRare(ParameterBonusRareTypeID::Common)[1]->TypeID());
    _skills->Collect(_skills->GetSortedByRare(ParameterBonusRareTypeID::Rare)[0]->TypeID());
    // The roulette shows its re-roll button once its tutorial was shown.
    _tutorials->Complete(TutorialTypeID::CollectSkill);
    for (auto [w, h] : {std::pair{540, 1180}, std::pair{1080, 1920}}) {
        auto gl = hf::test::OffscreenContext::Open(w, h);
        ASSERT_TRUE(gl) << "no GL ES 3 context here";
        _ui->SetScreen(hf::ScreenMetrics::ForWindow(w, h));
        WeaponsMenu& weapons = OpenWeaponsMenu();
        StepSeconds(0.2);
        Shoot(*gl, "WeaponsMenu", w, h);
        // The equipped card just after an upgrade: its flash and the new bar's pulse.
        SetCoins(_weapons->GetCurrentUpgradePrice(WeaponTypeID::Ak47).Amount);
        weapons.UpdateView();
        Press(*weapons.CardsContainer().GetActiveCardUpgradeButton());
        StepSeconds(0.1);
        Shoot(*gl, "WeaponCardUpgraded", w, h);
        weapons.TryShowSpecsWindow(*StaticData().WeaponsStaticData().Find(WeaponTypeID::Rifle2)->get());
        StepSeconds(0.3);
        Shoot(*gl, "WeaponSpecsWindow", w, h);
        weapons.Object().Destroy();
        for (auto* window : UiRootObject().GetComponentsInChildren<WeaponSpecsWindow>())
            window->Object().Destroy();
        Step();

        SkillsMenu& skills = OpenSkillsMenu();
        StepSeconds(0.2);
        Shoot(*gl, "SkillsMenu", w, h);
        Press(skills.StartButton().Object());
        StepSeconds(1.5);
        Shoot(*gl, "SkillRouletteRolling", w, h);
        StepSeconds(1.7);
        Shoot(*gl, "SkillRoulette", w, h);
        for (auto* window : UiRootObject().GetComponentsInChildren<SkillsChooseWindow>())
            window->Object().Destroy();
        Step();
        // A first roulette: its tutorial points at the rarest offer once the reels have stood for 3 s.
        auto& shown = Profile().TutorialData.ShowedTutorials;
        shown.erase(std::remove(shown.begin(), shown.end(), TutorialTypeID::CollectSkill), shown.end());
        Press(skills.StartButton().Object());
        StepSeconds(6.8);
        Shoot(*gl, "SkillRouletteTutorial", w, h);
        _tutorials->Complete(TutorialTypeID::CollectSkill);
        skills.Object().Destroy();
        for (auto* window : UiRootObject().GetComponentsInChildren<SkillsChooseWindow>())
            window->Object().Destroy();
        Step();
    }
}

}  // namespace
}  // namespace hive::test
