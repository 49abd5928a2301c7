#include <gtest/gtest.h>

#include <memory>

#include "game/level/PictureStage.h"
#include "game/level/PlayerTestSupport.h"
#include "game/level/WeaponTestSupport.h"
#include "game/level/perks/DroneProcessor.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/perks/PerksController.h"
#include "game/level/weapons/AuraControl.h"
#include "game/level/weapons/Drone.h"

namespace hive::test {
namespace {

/// The aura, the blades and the drone at work in a crowd of spiders on the desert ground, drawn offscreen
/// from the gameplay camera. With HF_RENDER_SHOTS set to a folder, the pictures are kept there for a look.
class PerkWeaponsPictureTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        _stage = std::make_unique<PictureStage>(Rt(), *_assets, "Models/Sample/Ground");
        _stage->Camera().SetClearColor(hf::Color::FromHex("#C98B52"));
    }
    TargetDummy& SpawnSpider(hf::Vec3 at) {
        return DrawnSpider(Rt(), *_assets, _area.Objects().Root(), _enemies.storage, at, 200, 0.45f);
    }
    void TakeChain(PerkChainTypeID chain) {
        for (int level = 1; level <= 5; ++level) _level->LevelPerkService().AddPerk(PerkOf(chain, level));
    }
    void Shoot(const std::string& name, hf::Vec3 from, hf::Vec3 at) {
        _stage->Aim(at, from);
        hf::Picture p = _stage->Shoot("perk-weapons-" + name + ".png");
        ASSERT_FALSE(p.rgba.empty());
        // The aura's rim is drawn: bright cyan-white pixels stand on the ground.
        int glow = 0;
        for (size_t i = 0; i + 3 < p.rgba.size(); i += 4)
            if (p.rgba[i] > 150 && p.rgba[i + 1] > 220 && p.rgba[i + 2] > 220) ++glow;
        EXPECT_GT(glow, 200) << name;
    }

    std::unique_ptr<PictureStage> _stage;
};

TEST_F(PerkWeaponsPictureTest, TheAuraTheBladesAndTheDroneInACrowd) {
    Player& player = ArmedPlayer();
    player.DeactivatePlayer();
    // One spider on the blades' ring, the rest beyond it; some inside the aura.
    for (hf::Vec3 at : {hf::Vec3(1.5f, 0, 1.5f), hf::Vec3(-2.6f, 0, 2.4f), hf::Vec3(0.8f, 0, 4.6f),
                        hf::Vec3(-3.5f, 0, -1.5f), hf::Vec3(4.8f, 0, -2.2f), hf::Vec3(-5, 0, 3.5f),
                        hf::Vec3(1.5f, 0, -4.2f), hf::Vec3(5.5f, 0, 3.8f)})
        SpawnSpider(at);
    // Every chain at its fifth level: into the drone's second volley, with the aura grown, just after the
    // first blade has met the spider.
    // The size first: a perk taken while the disc grows shows only from the next round.
    TakeChain(PerkChainTypeID::AuraSizeBoost);
    TakeChain(PerkChainTypeID::EnergeticAura);
    TakeChain(PerkChainTypeID::Dron);
    Step(2 * 60);
    TakeChain(PerkChainTypeID::Blades);
    Step(18);
    ASSERT_TRUE(player.AttackControl().AuraControl().IsActive());
    hf::Vec3 at = player.Object().Position();
    Shoot("gameplay", {20, 28, -20}, at);
    Shoot("close", {7, 9, -7}, at + hf::Vec3(0, 1, 0));
}

}  // namespace
}  // namespace hive::test
