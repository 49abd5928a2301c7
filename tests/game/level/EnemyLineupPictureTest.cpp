#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/level/EnemyTestSupport.h"
#include "game/level/PictureStage.h"

namespace hive::test {
namespace {

/// Every enemy of the game drawn offscreen from the real templates on the desert sample ground: the seven
/// families in rows with their names under them and the bosses' icons over them, and a mixed crowd from the
/// gameplay camera, each body checked to have drawn. With HF_RENDER_SHOTS set to a folder, the pictures are
/// kept there for a look.
class EnemyLineupPictureTest : public EnemyTest {
protected:
    void SetUp() override {
        EnemyTest::SetUp();
        _stage = std::make_unique<PictureStage>(Rt(), *_assets, "Models/Sample/Ground");
        _stage->Camera().SetClearColor(hf::Color::FromHex("#C98B52"));
        // Room for the rows: a wider floor than the fight tests need.
        hf::SceneObject& floor = Rt().CreateObject("WideFloor", &_objects->Root());
        floor.SetLayer(10);
        auto& box = floor.AddComponent<hf::BoxCollider>();
        box.SetSize({80, 1, 80});
        box.SetCenter({0, -0.5f, 0});
        ASSERT_TRUE(Rt().Module<hf::Navigation>().Bake());
    }
    /// An enemy of the type, asleep where it is put, at the smallest size its record allows.
    Enemy& Stand(EnemyTypeID type, hf::Vec3 at, float yaw) {
        Enemy& enemy = Spawn(type, at);
        enemy.PutToSleep();
        Resize(enemy);
        enemy.Object().SetEulerAngles({0, yaw, 0});
        return enemy;
    }
    Enemy& Resize(Enemy& enemy) {
        hf::SceneObject& root = enemy.Object();
        hf::Vec3 rankScale = enemy.EnemyStaticData()->Prefab.Object().LocalScale();
        root.SetLocalScale(rankScale * std::max(enemy.EnemyStaticData()->SizeRange.x, 0.5f));
        return enemy;
    }
    /// A name on a world canvas under an enemy, turned to the camera.
    void Label(const std::string& name, hf::Vec3 at) {
        hf::SceneObject& label = Rt().CreateObject("Label", &_objects->Root());
        label.SetPosition(at);
        label.SetLocalScale(hf::Vec3(0.016f));
        label.AddComponent<hf::RectTransform>().SetSizeDelta({460, 70});
        label.AddComponent<hf::Canvas>().SetMode(hf::CanvasMode::World);
        _labels.push_back(&label);
        hf::SceneObject& line = Rt().CreateObject("Text", &label);
        auto& rect = line.AddComponent<hf::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        auto& text = line.AddComponent<hf::Text>();
        text.SetText(name);
        text.SetFontName("Play-Bold");
        text.SetFontSize(40);
        text.SetAlignment(hf::TextAnchor::MiddleCenter);
        text.SetOutline(4, hf::Color::FromHex("#0A0E1C"));
    }
    /// The icons of the boss families, as the boss task and its pointer show them, along the top of the
    /// picture.
    void BossIcons() {
        hf::SceneObject& root = Rt().CreateObject("Icons", &_objects->Root());
        root.AddComponent<hf::RectTransform>();
        root.AddComponent<hf::Canvas>().SetMode(hf::CanvasMode::Overlay);
        float x = -130;
        for (EnemyTypeID boss : {EnemyTypeID::BossSpiderQueen, EnemyTypeID::AlienBoss_1}) {
            hf::SceneObject& icon = Rt().CreateObject("Icon", &root);
            auto& rect = icon.AddComponent<hf::RectTransform>();
            rect.SetAnchors({0.5f, 1}, {0.5f, 1});
            rect.SetPivot({0.5f, 1});
            rect.SetSizeDelta({220, 220});
            rect.SetAnchoredPosition({x, -60});
            icon.AddComponent<hf::Image>().SetSprite(
                _assets->Load<hf::Sprite>(StaticData().ForEnemy(boss).ICO));
            x += 260;
        }
    }
    /// Draws the frame, keeps it and tells, for each enemy, whether its body stands out from the ground in
    /// the middle of its collider: its model drew there, at a size that can be seen.
    std::vector<bool> Shoot(const std::string& name, int w, int h, const std::vector<Enemy*>& enemies) {
        // Labels further off are drawn larger, so that all read alike.
        for (hf::SceneObject* label : _labels) {
            label->SetRotation(_stage->View().Rotation());
            label->SetLocalScale(
                hf::Vec3(0.00026f * glm::length(label->Position() - _stage->View().Position())));
        }
        hf::Picture p = _stage->Shoot("enemies-" + name + ".png", w, h);
        if (p.rgba.empty()) return {};
        const hf::Camera& camera = _stage->Camera();
        std::vector<bool> seen;
        for (Enemy* enemy : enemies) {
            auto* body = enemy->Object().GetComponent<hf::CapsuleCollider>();
            hf::Vec3 centre = enemy->Object().TransformPoint(body->Center());
            hf::Vec3 v = camera.WorldToViewportPoint(centre);
            int cx = static_cast<int>(v.x * static_cast<float>(w));
            int cy = static_cast<int>((1 - v.y) * static_cast<float>(h)), unlike = 0;
            for (int y = std::max(cy - 6, 0); y < std::min(cy + 6, h); ++y)
                for (int x = std::max(cx - 6, 0); x < std::min(cx + 6, w); ++x) {
                    const uint8_t* px = &p.rgba[(static_cast<size_t>(y) * w + x) * 4];
                    if (std::abs(px[0] - 0xC9) + std::abs(px[1] - 0x8B) + std::abs(px[2] - 0x52) > 90)
                        ++unlike;
                }
            seen.push_back(unlike > 72);
        }
        return seen;
    }

    std::unique_ptr<PictureStage> _stage;
    std::vector<hf::SceneObject*> _labels;
};

struct FamilyRow {
    const char* family;
    int ranks;
    bool firstIsBare;  // the first rank's name has no number
    float spacing;
    float depth;
};

constexpr FamilyRow LineUp[] = {
    {"SpiderWorker", 5, true, 2.8f, -15},     {"SpiderSoldier", 5, true, 3.2f, -9},
    {"AlienMagantee", 4, false, 4.2f, -2.5f}, {"AlienTank", 4, false, 4.6f, 4},
    {"AlienHorror", 4, false, 4.6f, 11},      {"BossSpiderQueen", 5, true, 5.8f, 19},
    {"AlienBoss", 4, false, 5.6f, 28},
};

std::string RankName(const FamilyRow& row, int rank) {
    if (rank == 1 && row.firstIsBare) return row.family;
    return std::string(row.family) + "_" + std::to_string(rank);
}

TEST_F(EnemyLineupPictureTest, EveryEnemyInFamilyRows) {
    // The player stands far off, so that nothing wakes, chases or bites.
    _player->Object().SetPosition({0, 0, -36});
    std::vector<Enemy*> enemies;
    for (const FamilyRow& row : LineUp)
        for (int rank = 1; rank <= row.ranks; ++rank) {
            std::string name = RankName(row, rank);
            float x = (static_cast<float>(rank) - (static_cast<float>(row.ranks) + 1) / 2) * row.spacing;
            enemies.push_back(&Stand(*hf::EnumFromName<EnemyTypeID>(name), {x, 0, row.depth}, 200));
            // Long names take turns in two lines, so that neighbours do not run into each other; the back
            // row's names go over the heads, clear of the row before it.
            float stagger = rank % 2 == 0 ? 0.9f : 0.f;
            if (&row == &LineUp[std::size(LineUp) - 1])
                Label(name, {x, 4.6f + (rank % 2 == 0 ? 0.7f : 0.f), row.depth});
            else
                Label(name, {x, -0.05f, row.depth - 1.5f - stagger});
        }
    ASSERT_EQ(enemies.size(), 31u);
    BossIcons();
    Step(40);
    // Wider than the game's lens, so that the queens' row fits across a phone-shaped picture.
    _stage->View().GetComponent<hf::Camera>()->SetFieldOfView(55);
    _stage->View().SetPosition({0, 26, -35});
    _stage->View().LookAt({0, 0, 3.5f});
    std::vector<bool> seen = Shoot("lineup", 1080, 1920, enemies);
    for (size_t i = 0; i < seen.size(); ++i)
        EXPECT_TRUE(seen[i]) << enemies[i]->Object().Name() << " should stand out from the ground";
}

// What the player sees: one of each alien family and a boss coming at the trooper, from the gameplay camera.
TEST_F(EnemyLineupPictureTest, AMixedCrowdFromTheGameCamera) {
    struct Placed {
        const char* name;
        hf::Vec3 at;
    };
    std::vector<Enemy*> crowd;
    for (Placed p : {Placed{"SpiderWorker_3", {-4, 0, 5}}, Placed{"SpiderSoldier_4", {5, 0, 4}},
                     Placed{"AlienMagantee_2", {-7, 0, -2}}, Placed{"AlienTank_3", {6, 0, -4}},
                     Placed{"AlienHorror_2", {-2, 0, 9}}, Placed{"AlienBoss_1", {-4, 0, 11}},
                     Placed{"BossSpiderQueen_2", {-9, 0, 8}}, Placed{"SpiderWorker_2", {1, 0, -7}}})
        crowd.push_back(&Resize(Spawn(*hf::EnumFromName<EnemyTypeID>(p.name), p.at)));
    // A second on, the crowd is on its way in, mid-stride.
    Step(60);
    hf::Vec3 at = _player->Object().Position();
    _stage->View().SetPosition(at + hf::Vec3(20, 28, -20));
    _stage->View().LookAt(at);
    std::vector<bool> seen = Shoot("crowd", 540, 1180, crowd);
    EXPECT_EQ(std::ranges::count(seen, true), static_cast<long>(crowd.size())) << "every one of them is seen";
}

}  // namespace
}  // namespace hive::test
