#include <gtest/gtest.h>

#include <memory>

#include "game/level/PictureStage.h"
#include "game/level/PlayerTestSupport.h"
#include "game/level/WeaponTestSupport.h"

namespace hive::test {
namespace {

/// Pictures of the trooper standing and running on the desert sample ground. With HF_RENDER_SHOTS set to a
/// folder, the pictures are kept there for a look.
class PlayerPictureTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        _stage = std::make_unique<PictureStage>(Rt(), *_assets, "Models/Sample/Ground");
    }
    /// Frames the player closely, by default from the gameplay camera's side.
    void LookAt(Player& player, hf::Vec3 from = {2.6f, 3.2f, -2.6f}) {
        _stage->Aim(player.Object().Position() + hf::Vec3(0, 0.9f, 0), from);
    }
    /// Draws the frame and returns how many pixels near the middle are the trooper's white or cyan.
    int Shoot(const std::string& name) {
        const int w = 540, h = 1180;
        hf::Picture p = _stage->Shoot("player-" + name + ".png", w, h);
        if (p.rgba.empty()) return 0;
        int figure = 0;
        for (int y = h / 3; y < 2 * h / 3; ++y)
            for (int x = w / 4; x < 3 * w / 4; ++x) {
                const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
                if (px[2] > 170 && px[1] > 150) ++figure;
            }
        return figure;
    }

    std::unique_ptr<PictureStage> _stage;
};

TEST_F(PlayerPictureTest, TheTrooperStandsRunsAndShoots) {
    Player& player = ArmedPlayer();
    Step(30);
    LookAt(player);
    int standing = Shoot("idle");
    EXPECT_GT(standing, 3000) << "the white and cyan trooper should fill the middle of the picture";
    LookAt(player, {-1.6f, 1.6f, 3.2f});
    EXPECT_GT(Shoot("front"), 3000);
    SetCameraYaw(-45);
    _stick.direction = {0.6f, 0.8f};
    Step(33);
    LookAt(player);
    EXPECT_GT(Shoot("run"), 3000);
    // A target to the side: the body turns to it and the gun kicks.
    _stick.direction = {0, 0};
    Step(30);
    hf::SceneObject& target = Rt().CreateObject("Target", &_area.Objects().Root());
    target.SetLayer(6);
    target.SetPosition(player.Object().Position() + hf::Vec3(-4, 0, 2));
    target.AddComponent<hf::BoxCollider>().SetSize({0.5f, 2, 0.5f});
    auto& hp = target.AddComponent<Health>();
    hp.Init(100000);
    auto& dummy = target.AddComponent<TargetDummy>();
    hf::Fields fields;
    dummy.Describe(fields);
    *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &hp;
    _enemies.storage.AddEnemy(dummy);
    int shots = 0;
    player.AttackControl().OnShot().Connect([&] { ++shots; });
    while (shots < 3) Step();
    Step(2);
    LookAt(player);
    EXPECT_GT(Shoot("shoot"), 3000);
    // Nearer than the game shows him, with his health bar over the helmet.
    LookAt(player, {10, 14, -10});
    EXPECT_GT(Shoot("level"), 100);
    // Fallen.
    player.Health().ApplyDamage(1000);
    Step(90);
    LookAt(player, {-2.6f, 2.4f, 2.6f});
    EXPECT_GT(Shoot("dead"), 1000);
}

}  // namespace
}  // namespace hive::test
