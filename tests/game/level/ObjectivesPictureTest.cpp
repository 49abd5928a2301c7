/*
 * Places the scenario's objectives on a dark floor, renders them from the gameplay camera's angle
 * and counts pixels of the colour each is known by. The fixture binds the level's services into
 * the container before a prefab is made, and a stage draws the picture, saves it and hands it to a
 * colour test. One long test shares that stage and one trooper among its scenes, so the order
 * matters: the terminal and the zone are destroyed after their pictures, or their colours would
 * count in the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/level/LevelPlayFixture.h"
#include "game/level/PictureStage.h"
#include "game/level/objects/EnemyHive.h"
#include "game/level/objects/ItemForCapture.h"
#include "game/level/objects/PickableHpViewer.h"
#include "game/level/objects/ZoneControlObject.h"
#include "game/level/player/Player.h"
#include "support/RuntimeFixture.h"

namespace hive::test {
namespace {

/// Pictures of the objectives from the game camera's side, on the dark violet cavern floor, with the
/// trooper beside them for scale. With HF_RENDER_SHOTS set to a folder, the pictures are kept there.
class ObjectivesPictureTest : public LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        // The base set-up has to run first, since the stage and the bindings below use its
        // runtime, assets and factory.
        _stage = std::make_unique<PictureStage>(Rt(), *_assets, "Models/Caverns/Ground");
        _container.Bind<IGameFactory>().FromInstance<IGameFactory>(*_factory);
        _container.Bind<IAreaContext>().FromInstance<IAreaContext>(_area);
        _container.Bind<IEnemyStorage>().FromInstance<IEnemyStorage>(_enemies.storage);
        _container.Bind<IInputService>().FromInstance<IInputService>(_input);
        _container.Bind<IPlayerService>().FromInstance<IPlayerService>(_players);
        _container.Bind<hf::AssetStore>().FromInstance(*_assets);
    }
    Player& Trooper(hf::Vec3 at) {
        Player& player = _factory->CreatePlayer(at, hf::Quat(1, 0, 0, 0), _area.Objects().Root());
        player.Init();
        player.Health().Init(100);
        _players.SetPlayer(&player);
        return player;
    }
    /// Draws from the gameplay camera's side of `at`, `distance` times as far, and counts the pixels that
    /// `match`.
    int Shoot(const std::string& name, hf::Vec3 at, float distance,
              const std::function<bool(const uint8_t*)>& match) {
        // Scaling the whole offset keeps the viewing angle and changes just the distance: 0.45
        // gives (9, 12.6, -9).
        _stage->Aim(at, hf::Vec3(20, 28, -20) * distance);
        return PictureStage::Count(_stage->Shoot("objectives-" + name + ".png"), match);
    }

    std::unique_ptr<PictureStage> _stage;
};

// The upper limit on red keeps white and pale grey out, which pass the other two limits.
bool Teal(const uint8_t* px) {
    return px[1] > 150 && px[2] > 140 && px[0] < 120;
}
bool Gold(const uint8_t* px) {
    return px[0] > 200 && px[1] > 150 && px[2] < 110;
}
bool Acid(const uint8_t* px) {
    return px[1] > 170 && px[2] < 140 && px[1] > px[0] + 30;
}
// Compares channels with each other, so grey of any brightness fails; (90, 40, 120) passes. The
// bytes widen to int before the sums, so adding 40 cannot wrap round.
bool Violet(const uint8_t* px) {
    return px[2] > px[1] + 40 && px[0] > px[1] + 20 && px[2] > 90;
}

TEST_F(ObjectivesPictureTest, EveryObjectiveReadsFromTheGameCamera) {
    hf::SceneObject& terminal = Make("Prefabs/Scenario/Computer", {0, 0, 0});
    // No task runs in this test, so the objectives are started by hand.
    terminal.GetComponent<Computer>()->Init();
    Player& trooper = Trooper({1.6f, 0, -0.6f});
    Step(30);
    EXPECT_GT(Shoot("terminal", {0, 1, 0}, 0.45f, Teal), 1500) << "the teal screen and the cyan pad";
    Step(60);
    // The count is dropped here: this shot is taken for the picture alone.
    Shoot("terminal-capturing", {0, 1, 0}, 0.45f, Teal);
    terminal.Destroy();

    hf::SceneObject& zone = Make("Prefabs/Scenario/ControlZone", {0, 0, 0});
    zone.GetComponent<ZoneControlObject>()->Init();
    // Eight seconds of a 20 s hold light about 40 percent of the ring.
    Step(60 * 8);
    EXPECT_GT(Shoot("zone", {0, 0, 0}, 0.6f, Gold), 3000) << "the gold ring half lit and the centre";
    zone.Destroy();

    // Moved well away before the pickables appear, because walking over them would collect them.
    trooper.Object().SetPosition({-12, 0, -12});
    Make("Prefabs/Scenario/Card", {0, 0, 0});
    Make("Prefabs/Scenario/Dynamite", {1.5f, 0, 0.5f});
    Step(30);
    Shoot("card-and-dynamite", {0.7f, 0.4f, 0.2f}, 0.25f, Violet);

    trooper.Object().SetPosition({2.8f, 0, -1.6f});
    hf::SceneObject& hive = Make("Prefabs/Scenario/EnemyHive", {0, 0, 0});
    hive.GetComponent<EnemyHive>()->Activate();
    Step(30);
    EXPECT_GT(Shoot("hive", {0, 1.5f, 0}, 0.55f, Violet), 4000) << "the violet mound";
    // The same view is drawn again to count a second colour.
    EXPECT_GT(Shoot("hive-pustules", {0, 1.5f, 0}, 0.55f, Acid), 100);
}

}  // namespace
}  // namespace hive::test
