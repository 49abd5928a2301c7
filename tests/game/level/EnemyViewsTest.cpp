#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiModule.h"
#include "game/level/EnemyTestSupport.h"
#include "support/OffscreenGl.h"

namespace hive::test {
namespace {

// On dark ground an enemy shows its outline, and its own look again once it walks off.
TEST_F(EnemyTest, DarkGroundOutlinesTheEnemy) {
    hf::SceneObject& dark = Rt().CreateObject("DarkPatch", &_objects->Root());
    dark.SetLayer(10);
    dark.SetTag("Dark");
    auto& box = dark.AddComponent<hf::BoxCollider>();
    box.SetSize({40, 1, 10});
    box.SetCenter({0, -0.49f, 10});
    ASSERT_TRUE(Rt().Module<hf::Navigation>().Bake());
    Enemy& enemy = Spawn(EnemyTypeID::SpiderSoldier, {0, 0, 7});
    auto* body = enemy.Object().Find("Visual/Model/Body")->GetComponent<hf::MeshRenderer>();
    Step();
    EXPECT_EQ(body->SharedMaterial(), _assets->Load<hf::Material>("Materials/Outline"));
    StepSeconds(2.5);
    ASSERT_LT(enemy.Object().Position().z, 4.5f);
    EXPECT_EQ(body->SharedMaterial(), _assets->Load<hf::Material>("Materials/Lit"));
}

// The bar over an enemy: none at full health; a hit shows it, the fill jumps and the trail follows after
// 0.3 s at a fifth of the bar a second; a heal to full hides it again.
TEST_F(EnemyTest, TheBarShowsOnlyWhileHurtAndItsTrailFollows) {
    _service->SetEnemiesPower(
        100.f / StaticData().ForEnemy(EnemyTypeID::SpiderWorker).StartHealth);  // 100 hit points
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {-10, 0, 10});
    enemy.PutToSleep();
    hf::SceneObject& bar = *enemy.Object().Find("Info/Health/Bar");
    auto& fill = *bar.Find("Fill")->GetComponent<hf::Image>();
    auto& trail = *bar.Find("Trail")->GetComponent<hf::Image>();
    Step();
    EXPECT_FALSE(bar.ActiveSelf());
    enemy.Health().ApplyDamage(40);
    EXPECT_TRUE(bar.ActiveSelf());
    EXPECT_FLOAT_EQ(fill.FillAmount(), 0.6f);
    StepSeconds(0.25);
    EXPECT_FLOAT_EQ(trail.FillAmount(), 1);
    StepSeconds(0.55);
    EXPECT_NEAR(trail.FillAmount(), 0.9f, 0.03f);
    StepSeconds(2);
    EXPECT_FALSE(trail.Object().ActiveSelf()) << "the trail is hidden once it has caught up";
    enemy.Health().Heal(40);
    EXPECT_FALSE(bar.ActiveSelf());
}

// The row over an enemy holds one icon a carried item type, with that item's picture.
TEST_F(EnemyTest, CarriedItemsShowOneIconAType) {
    Enemy& enemy = Spawn(EnemyTypeID::SpiderWorker, {-10, 0, 10});
    hf::SceneObject& row = *enemy.Object().Find("Info/Carried");
    PickableBag& bag = *enemy.PickableBag();
    bag.Collect(PickableItemTypeID::Dynamite, 1);
    bag.Collect(PickableItemTypeID::Dynamite, 1);
    bag.Collect(PickableItemTypeID::Card, 1);
    ASSERT_EQ(row.Children().size(), 2u);
    EXPECT_EQ(row.Children()[0]->GetComponent<hf::Image>()->GetSprite(),
              _assets->Load<hf::Sprite>(StaticData().ForPickable(PickableItemTypeID::Dynamite).Ico).get());
    bag.Remove(PickableItemTypeID::Dynamite, 1);
    Step();
    EXPECT_EQ(row.Children().size(), 2u) << "one dynamite is left";
    bag.Remove(PickableItemTypeID::Dynamite, 1);
    Step();
    ASSERT_EQ(row.Children().size(), 1u);
    EXPECT_EQ(row.Children()[0]->GetComponent<hf::Image>()->GetSprite(),
              _assets->Load<hf::Sprite>(StaticData().ForPickable(PickableItemTypeID::Card).Ico).get());
}

// Every rank of both families on the rust-desert ground, in a walk, a bite, a hit and a death, drawn
// offscreen, each one where it stands. With HF_RENDER_SHOTS set to a folder, the picture is kept there for a
// look.
TEST_F(EnemyTest, EveryRankDraws) {
    hf::RenderSystem& render = hf::AddRenderModule(Rt(), *_assets);
    auto& ui = Rt().Module<hf::UiModule>();
    render.AddPass(hf::pass_order::Interface, [&ui](const hf::RenderView& view) {
        ui.Draw(hf::UiDrawTarget{view.targetWidth, view.targetHeight, view.viewProjection});
    });
    hf::SceneObject& ground = Rt().CreateObject("Ground");
    auto& groundRenderer = ground.AddComponent<hf::MeshRenderer>();
    groundRenderer.SetModel(_assets->Load<hf::Model>("Models/Sample/Ground"), "Models/Sample/Ground");
    groundRenderer.SetMaterial(_assets->Load<hf::Material>("Materials/Lit"));
    Rt().CreateObject("Sun").AddComponent<hf::SunLight>().Object().SetRotation(
        hf::QuatFromEuler({52, 20, 0}));
    hf::SceneObject& eye = Rt().CreateObject("Camera");
    eye.SetTag("MainCamera");
    eye.SetPosition({0, 17, -11});
    eye.LookAt({0, 0, 4.5f});
    auto& camera = eye.AddComponent<hf::Camera>();
    camera.SetFieldOfView(40);
    camera.SetClearColor(hf::Color::FromHex("#C98B52"));
    _player->Object().SetPosition({0, 0, 30});

    const char* families[] = {"SpiderWorker", "SpiderSoldier"};
    std::vector<Enemy*> enemies;
    for (int row = 0; row < 2; ++row)
        for (int rank = 1; rank <= 5; ++rank) {
            std::string name = std::string(families[row]) + (rank == 1 ? "" : "_" + std::to_string(rank));
            EnemyTypeID type = *hf::EnumFromName<EnemyTypeID>(name);
            Enemy& enemy = Spawn(type, {row == 0 ? -1.9f : 1.9f, 0, static_cast<float>(rank - 1) * 2.6f});
            enemy.Object().SetRotation(hf::QuatFromEuler({0, 180, 0}));
            enemy.Object().SetLocalScale(hf::Vec3(1 + 0.06f * static_cast<float>(rank - 1)));
            enemy.PutToSleep();
            enemies.push_back(&enemy);
        }
    for (Enemy* enemy : enemies) enemy->AnimatorController()->SetSpeedAnimationMove(1);
    StepSeconds(0.3);
    enemies[1]->AnimatorController()->DoAnimation(AnimationTypeId::Attack);
    enemies[6]->AnimatorController()->DoAnimation(AnimationTypeId::Attack);
    enemies[3]->Health().ApplyDamage(enemies[3]->Health().MaxValue() / 3);
    enemies[8]->Health().ApplyDamage(enemies[8]->Health().MaxValue() / 2);
    enemies[9]->Health().ApplyDamage(enemies[9]->Health().MaxValue());
    StepSeconds(0.25);
    enemies[4]->AnimatorController()->DoAnimation(AnimationTypeId::Attack);
    StepSeconds(0.2);
    // The bite rears up at the end of the wind-up.
    EXPECT_TRUE(enemies[4]
                    ->AnimationDispatcher()
                    .Object()
                    .GetComponent<hf::Animator>()
                    ->GetCurrentStateInfo(1)
                    .IsName("Strike"));

    enemies[2]->Health().ApplyDamage(1);  // in its hit flash
    Step();
    const int w = 540, h = 1180;
    hf::test::OffscreenGl gl(w, h);
    ASSERT_TRUE(gl.Ok()) << "no GL ES 3 context: " << gl.Why();
    render.SetTarget(w, h, hf::Vec4(0, 0, w, h));
    ASSERT_TRUE(render.Render());
    hf::Picture picture = hf::ReadScreen(w, h);
    // Each living spider stands out from the ground where its body is: its model drew.
    hf::Vec3 groundColour(0);
    for (int i = 0; i < 3; ++i) groundColour[i] = picture.rgba[static_cast<size_t>((20 * w + 20) * 4 + i)];
    for (size_t k = 0; k + 1 < enemies.size(); ++k) {
        hf::Vec3 v = camera.WorldToViewportPoint(enemies[k]->Object().Position() + hf::Vec3(0, 0.5f, 0));
        int cx = static_cast<int>(v.x * w), cy = static_cast<int>((1 - v.y) * h), unlike = 0;
        for (int y = cy - 10; y < cy + 10; ++y)
            for (int x = cx - 10; x < cx + 10; ++x) {
                const uint8_t* px = &picture.rgba[(static_cast<size_t>(y) * w + x) * 4];
                hf::Vec3 c(px[0], px[1], px[2]);
                if (glm::length(c - groundColour) > 80) ++unlike;
            }
        EXPECT_GT(unlike, 200) << enemies[k]->Object().Name() << " should stand out from the ground";
    }
    if (const char* keep = std::getenv("HF_RENDER_SHOTS")) {
        std::filesystem::create_directories(keep);
        hf::SavePng(picture, std::filesystem::path(keep) / "spiders-540x1180.png");
        // And as the player sees them, from the level camera's distance.
        eye.SetPosition(hf::Vec3(20, 28, -20) + hf::Vec3(0, 0, 5));
        eye.LookAt({0, 0, 5});
        ASSERT_TRUE(render.Render());
        hf::SavePng(hf::ReadScreen(w, h), std::filesystem::path(keep) / "spiders-level-camera-540x1180.png");
    }
    render.OnShutdown();
}

}  // namespace
}  // namespace hive::test
