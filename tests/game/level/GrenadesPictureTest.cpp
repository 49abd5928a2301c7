#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/level/PictureStage.h"
#include "game/level/PlayerTestSupport.h"
#include "game/level/WeaponTestSupport.h"
#include "game/level/weapons/AcidPuddle.h"

namespace hive::test {
namespace {

/// Pictures of the grenades at work around the armed trooper, among spiders, on the desert sample ground.
/// With HF_RENDER_SHOTS set to a folder, the pictures are kept there for a look.
class GrenadesPictureTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        _stage = std::make_unique<PictureStage>(Rt(), *_assets, "Models/Sample/Ground");
    }
    TargetDummy& Spider(hf::Vec3 at) {
        return DrawnSpider(Rt(), *_assets, _area.Objects().Root(), _enemies.storage, at);
    }
    void StepUntil(const std::function<bool()>& done, int limit = 600) {
        for (int i = 0; i < limit && !done(); ++i) Step();
    }
    bool Any(const std::string& name) {
        for (auto& child : _area.Objects().Root().Children())
            if (child->Name() == name && child->ActiveInHierarchy() && !child->IsDestroyed()) return true;
        return false;
    }
    /// Draws from the gameplay camera's side, `distance` times as far, and counts the pixels that `match`.
    int Shoot(const std::string& name, float distance, const std::function<bool(const uint8_t*)>& match) {
        // Between the trooper and the spiders ahead of him.
        _stage->Aim(_player->Object().Position() + hf::Vec3(1.5f, 0.9f, 2), hf::Vec3(20, 28, -20) * distance);
        return PictureStage::Count(_stage->Shoot("grenades-" + name + ".png"), match);
    }

    Player* _player = nullptr;
    std::unique_ptr<PictureStage> _stage;
};

// Brighter and yellower than any sunlit sand.
bool Fiery(const uint8_t* px) {
    return px[0] > 250 && px[1] > 190 && px[2] < 170;
}
bool Acid(const uint8_t* px) {
    return px[1] > 170 && px[2] < 140 && px[1] > px[0] + 30;
}

TEST_F(GrenadesPictureTest, TheFragBlastAndTheAcidPuddleShowAmongTheSpiders) {
    auto& bonus = _level->LevelPerkService().PerkProgressData();
    bonus.AddPerkUpdateConfig({PerkParameterTypeID::FragGrenadeUnlock, 1});
    _player = &ArmedPlayer();
    for (hf::Vec3 at : {hf::Vec3(3, 0, 3.5f), hf::Vec3(4, 0, 2), hf::Vec3(2.2f, 0, 4.6f), hf::Vec3(-3, 0, 4)})
        Spider(at);
    _level->LevelPerkService().Changed.Raise();
    StepUntil([&] { return Any("FragGrenade"); });
    Step(20);
    EXPECT_TRUE(Any("FragGrenade"));
    Shoot("frag-flight", 0.5f, Fiery);
    StepUntil([&] { return Any("Explosion"); });
    Step(3);
    EXPECT_GT(Shoot("frag-blast", 0.5f, Fiery), 800) << "an orange fireball";
    EXPECT_GT(Shoot("frag-blast-far", 1, Fiery), 100);
    // The shock ring runs out to about the blast radius as the fireball fades.
    Step(13);
    Shoot("frag-blast-ring", 0.5f, Fiery);

    bonus.AddPerkUpdateConfig({PerkParameterTypeID::AcidGrenadeUnlock, 1});
    _level->LevelPerkService().Changed.Raise();
    StepUntil([&] { return Any("AcidPuddle"); });
    EXPECT_TRUE(Any("AcidPuddle"));
    Step(40);
    EXPECT_GT(Shoot("acid-puddle", 0.5f, Acid), 1500) << "a bright acid-green pool";
    EXPECT_GT(Shoot("acid-puddle-far", 1, Acid), 200);
}

}  // namespace
}  // namespace hive::test
