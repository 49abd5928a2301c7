/*
 * Plays cut scenes and the final scene through the level's task processor, and checks what happens
 * in which order, how long it takes and what state the player and time scale are left in. Acts are
 * appended to one scenario, StartScenario or ActivateLevel turns them into running tasks, and the
 * tests then advance frame by frame. Notices, pad activations and laser objects serve as the
 * visible traces of a task's progress. A few tasks are also built by hand, to catch the errors
 * they throw when started with unusable data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Runtime.h"
#include "game/level/LevelPlayFixture.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/camera/GameCameraController.h"
#include "game/level/characters/Health.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/objects/ShattleZone.h"
#include "game/level/perks/SpaceShipLaserProjectile.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/CutSceneAct.h"
#include "game/level/scenario/CutSceneLevelTask.h"
#include "game/level/scenario/EliminateAllEnemiesAct.h"
#include "game/level/scenario/FinalLevelTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"

namespace hive::test {
namespace {

/// Cut scenes played by the level's real task processor and loop, on the real camera rig, a real player and
/// a real shuttle pad standing in for whatever a shot switches on.
class CutSceneTasksTest : public LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        // Comes before the factory creates the player, and the camera service gets its rig before
        // the controller is told whom to follow.
        BindPlayerServices();
        _rig = Make("Prefabs/CameraRig").GetComponent<AreaCamera>();
        _camera.SetCamera(_rig);
        _player = &_factory->CreatePlayer({0, 0, 0}, hf::Quat(1, 0, 0, 0), _area.Objects().Root());
        _player->Init();
        _player->Health().Init(100);
        _players.SetPlayer(_player);
        _rig->GameCameraController().SetGameCamera(&_player->Object(), 0);
        _pad = Make("Prefabs/Scenario/ShuttleZone", {12, 0, 6}).GetComponent<ShattleZone>();
        // Records each notice shown, empty texts included; the tests filter those out where they
        // matter.
        _level->NotificationService().NotificationShowed.Connect(
            [this](const LevelTextNotificationService::NotificationData& data) {
                _notices.push_back(data.Text);
            });
    }
    // Appends an act to the scenario, which is made on the first call, so acts play in the order
    // they are added. The list is reached through the fields that Describe() reports, and the cast
    // is unchecked: its type must match the "ScenarioActs" member exactly.
    template <class TAct>
    TAct& AddAct() {
        if (!_scenario) _scenario = &Rt().CreateObject("Scenario").AddComponent<LevelScenarioContext>();
        auto& act = Rt().CreateObject("Act").AddComponent<TAct>();
        act.PreStartTime = 0;
        hf::Fields fields;
        _scenario->Describe(fields);
        static_cast<std::vector<hf::Ref<LevelScenarioAct>>*>(fields.Find("ScenarioActs")->value)
            ->emplace_back(act);
        _area.scenario = _scenario;
        return act;
    }
    // Makes a shot of a fresh marker at `at`. All shots switch on the same pad, so its activation
    // count tells how many have done so.
    CutSceneCameraAccentConfig Shot(hf::Vec3 at, const std::string& notice) {
        CutSceneCameraAccentConfig shot;
        shot.Target = &Rt().CreateObject("Mark");
        shot.Target->SetPosition(at);
        shot.Offset = {8, 12, -8};
        shot.Rotation = {45, -45, 0};
        shot.FieldOfView = 35;  // never used: every shot is filmed at 20
        shot.ActivateScenarioObjectsWhenCameraInTarget = {hf::Ref<ScenarioObject>(_pad)};
        shot.Description = {notice, 2};
        return shot;
    }
    // Builds a living enemy in code and registers it. The reference to its health, set here
    // through the described "Health" field, has to be in place before a test calls Health() on it.
    Enemy& Spider(hf::Vec3 at, int hp = 40) {
        hf::SceneObject& object = Rt().CreateObject("Spider", &_area.Objects().Root());
        object.SetPosition(at);
        auto& health = object.AddComponent<Health>();
        health.Init(hp);
        auto& enemy = object.AddComponent<Enemy>();
        hf::Fields fields;
        enemy.Describe(fields);
        *static_cast<hf::Ref<Health>*>(fields.Find("Health")->value) = &health;
        _enemies.storage.AddEnemy(enemy);
        return enemy;
    }
    /// One frame of 1/60 s of real time, with the level loop's per-frame callback.
    void Frame() {
        // The runtime moves first and the level's callback follows, so tasks see the state of the
        // frame just stepped.
        Rt().Step(1.0 / 60.0);
        _level->OnUpdate.Raise();
    }
    LevelTasksProcessor& Tasks() { return _level->TasksProcessor(); }
    // Includes inactive lasers but skips those marked destroyed, which may still hang in the tree.
    std::vector<SpaceShipLaserProjectile*> Lasers() {
        std::vector<SpaceShipLaserProjectile*> found;
        for (auto* laser : _area.Objects().Root().GetComponentsInChildren<SpaceShipLaserProjectile>(true))
            if (!laser->IsDestroyed()) found.push_back(laser);
        return found;
    }

    LevelScenarioContext* _scenario = nullptr;
    AreaCamera* _rig = nullptr;
    Player* _player = nullptr;
    ShattleZone* _pad = nullptr;
    std::vector<std::string> _notices;
};

// Two shots that take 1 s to reach and are held 3 s: the notice and the hold start on arrival, the camera
// comes back over a last second, and only then does the world go on.
TEST_F(CutSceneTasksTest, ShotsAreHeldInRealTimeWhileTheWorldStandsStill) {
    auto& scene = AddAct<CutSceneAct>();
    scene.CameraAccentConfigs = {Shot({12, 0, 6}, "Look there"), Shot({-10, 0, 8}, "And there")};
    // Gives the processor something to go on to; with no enemies about it cannot finish, so it is
    // still the current task at the end.
    AddAct<EliminateAllEnemiesAct>().NeedKillCount = 5;
    int cutScenesDone = 0;
    Tasks().OnCutSceneCompleted.Connect([&] { ++cutScenesDone; });
    Tasks().StartScenario(0);
    auto* task = dynamic_cast<CutSceneLevelTask*>(Tasks().CurrentLevelTask());
    ASSERT_NE(task, nullptr);
    EXPECT_TRUE(task->IsActive());
    EXPECT_TRUE(Tasks().IsCutSceneActive());
    EXPECT_FALSE(task->IsVisibleTask());
    EXPECT_EQ(Rt().TimeScale(), 0.f);

    struct Moment {
        int frame;
        std::string what;
    };
    std::vector<Moment> moments;
    size_t notices = 0;
    int padCount = 0;
    // The scene should take 1 + 3 + 1 + 3 + 1 = 9 s, or 540 frames; the limit of 720 keeps a stuck
    // task from looping for ever.
    for (int frame = 1; frame <= 60 * 12 && !task->IsCompleted(); ++frame) {
        Frame();
        // The assignment inside to_string also updates the counter. The pad is looked at before
        // the notices, so when both come in one frame the pad is listed first, as the expected
        // order needs.
        if (_pad->ActivateCounts() > padCount)
            moments.push_back({frame, "pad " + std::to_string(padCount = _pad->ActivateCounts())});
        for (; notices < _notices.size(); ++notices)
            if (!_notices[notices].empty()) moments.push_back({frame, _notices[notices]});
        // At 2 s the camera has arrived (1 s) and the hold runs until 4 s, so the field of view is
        // no longer blending.
        if (frame == 60 * 2) {
            EXPECT_FLOAT_EQ(_rig->Camera().FieldOfView(), 20.f) << "the shot's own field of view is ignored";
            EXPECT_EQ(Rt().TimeScale(), 0.f);
        }
    }
    ASSERT_TRUE(task->IsCompleted());
    // Frame 0 is a mere placeholder; this entry is checked for its place in the order, not its
    // time.
    moments.push_back({0, "done"});
    // The pad is switched on as each shot is reached, and once more on the way back, where the camera still
    // holds the last shot's list.
    std::vector<std::string> order;
    for (auto& m : moments) order.push_back(m.what);
    EXPECT_EQ(order,
              (std::vector<std::string>{"pad 1", "Look there", "pad 2", "And there", "pad 3", "done"}));
    // Each move and hold ends a frame or two late: the rig waits out a frame before it blends.
    auto near = [](int frame, double seconds) { return std::abs(frame - seconds * 60) <= 8; };
    EXPECT_TRUE(near(moments[1].frame, 1)) << moments[1].frame;
    EXPECT_TRUE(near(moments[3].frame, 1 + 3 + 1)) << moments[3].frame;
    EXPECT_TRUE(near(moments[4].frame, 1 + 3 + 1 + 3 + 1)) << moments[4].frame;

    EXPECT_EQ(Rt().TimeScale(), 1.f);
    EXPECT_FALSE(Tasks().IsCutSceneActive());
    EXPECT_EQ(cutScenesDone, 1);
    EXPECT_TRUE(_player->UndeadControl().IsUndead);
    // The player leaves the scene with a full second of immunity still to run.
    EXPECT_FLOAT_EQ(_player->UndeadControl().Remaining(), 1.f);
    EXPECT_EQ(Tasks().CurrentTaskIndex(), 1);
    EXPECT_TRUE(Tasks().CurrentLevelTask()->IsActive()) << "the next task started at once";
}

// A scene that waits for dynamite in the bag is tried at every whole second and starts at the first one at
// which the player carries some.
TEST_F(CutSceneTasksTest, ASceneWaitingForDynamiteStartsAtTheFirstSecondTheBagHoldsOne) {
    auto& scene = AddAct<CutSceneAct>();
    scene.StartCondition = TaskStartCondition::DynamiteInBag;
    scene.CameraAccentConfigs = {Shot({12, 0, 6}, "Look there")};
    _level->ActivateLevel();
    auto* task = Tasks().CurrentLevelTask();
    ASSERT_NE(task, nullptr);
    // Calls the level's own Update() instead of raising OnUpdate as Frame() does, since the
    // waiting task is retried from there.
    auto seconds = [&](int count) {
        for (int i = 0; i < count * 60; ++i) {
            Rt().Step(1.0 / 60.0);
            _level->Update();
        }
    };
    EXPECT_FALSE(task->IsActive()) << "the bag is empty";
    seconds(2);
    EXPECT_FALSE(task->IsActive());
    _player->PickableBag().Collect(PickableItemTypeID::Dynamite, 1);
    // Collecting does not start the scene by itself; the task has to wait for its next try.
    EXPECT_FALSE(task->IsActive()) << "tried again only at the next whole second";
    seconds(1);
    EXPECT_TRUE(task->IsActive());
}

TEST_F(CutSceneTasksTest, AShotAimsAtTheLevelsFirstPickableOfItsTypeOrFailsWithoutOne) {
    auto shot = Shot({0, 0, 0}, "The dynamite");
    shot.IsTargetPickableItem = PickableItemTypeID::Dynamite;
    AddAct<CutSceneAct>().CameraAccentConfigs = {shot};
    PickableItem& dynamite = _factory->CreatePickable(PickableItemTypeID::Dynamite, {-6, 0, 9});
    // The pickable must exist by now, because the target is looked up when the task starts and
    // replaces the marker set by Shot().
    Tasks().StartScenario(0);
    auto& task = dynamic_cast<CutSceneLevelTask&>(*Tasks().CurrentLevelTask());
    EXPECT_EQ(task.CurrentCameraAccentConfig().Target.TryGet(), &dynamite.Object());

    auto& empty = AddAct<CutSceneAct>();
    // Leaves the storage without any pickable, and the shot below asks for another type anyway.
    // Removal comes before a Step(), while the item can still be referred to.
    dynamite.Object().Destroy();
    _pickables.RemovePickable(dynamite);
    auto lone = Shot({0, 0, 0}, "");
    lone.IsTargetPickableItem = PickableItemTypeID::Card;
    empty.CameraAccentConfigs = {lone};
    // Built outside the processor so that the error comes straight from ActivateTask().
    // Construct() has to supply the level's services first.
    CutSceneLevelTask missing(_pickables, _players, _camera, empty);
    missing.Construct(StaticData(), *_factory, *_ui, *_level, 1, empty, _sounds);
    EXPECT_THROW(missing.ActivateTask(), hf::Error);

    auto& bare = AddAct<CutSceneAct>();
    CutSceneLevelTask noShots(_pickables, _players, _camera, bare);
    noShots.Construct(StaticData(), *_factory, *_ui, *_level, 2, bare, _sounds);
    try {
        noShots.ActivateTask();
        ADD_FAILURE() << "no error";
    } catch (const hf::Error& e) {
        EXPECT_EQ(std::string(e.what()), "No camera configs!");
    }
    // The final task refuses an act without shots already in its constructor, whereas the plain
    // cut scene above fails only on activation.
    EXPECT_THROW(FinalLevelTask(_pickables, _players, _camera, bare), hf::Error);
}

// The final scene runs at normal speed with the player still and immune, burns one to three of the enemies
// that were alive at its start each frame, and wins the level after its last hold with the camera left there.
TEST_F(CutSceneTasksTest, TheFinalSceneBurnsEveryEnemyAliveAtItsStartAndWinsTheLevel) {
    auto& finale = AddAct<FinalAct>();
    finale.CameraAccentConfigs = {Shot({12, 0, 6}, "Extraction inbound!")};
    std::vector<Enemy*> spiders;
    // Nine enemies in a row, from x = -8 to x = 8 in steps of 2.
    for (int i = 0; i < 9; ++i) spiders.push_back(&Spider({-8.f + 2.f * i, 0, 10}));
    Enemy& dead = Spider({0, 0, 14});
    // Killed before the scenario starts but left in the registry, so the queue has to be filtered
    // by life: 9 of 10 are taken.
    dead.Health().ApplyDamage(1000);
    int won = 0;
    Tasks().AllTaskCompleted.Connect([&] { ++won; });
    Tasks().StartScenario(0);
    EXPECT_EQ(Rt().TimeScale(), 1.f);
    EXPECT_TRUE(_player->UndeadControl().IsUndead);
    // Immune with nothing remaining: this immunity is not a countdown like the one that follows an
    // ordinary cut scene.
    EXPECT_EQ(_player->UndeadControl().Remaining(), 0.f);
    auto& task = dynamic_cast<FinalLevelTask&>(*Tasks().CurrentLevelTask());
    EXPECT_EQ(task.EnemiesLeft(), 9u) << "the dead one is not queued";
    // Registered after the start, when the queue has already been filled.
    Enemy& late = Spider({5, 0, 5});

    size_t struck = 0;
    while (task.EnemiesLeft() > 0) {
        Frame();
        size_t now = Lasers().size();
        // New lasers in this frame. No laser may vanish while the queue empties; a falling count
        // would wrap round in the unsigned subtraction and break the upper bound. Nine enemies
        // thus take three to nine frames.
        EXPECT_GE(now - struck, 1u);
        EXPECT_LE(now - struck, 3u);
        struck = now;
    }
    ASSERT_EQ(struck, 9u);
    for (SpaceShipLaserProjectile* laser : Lasers()) {
        EXPECT_NE(laser->Enemy(), &late) << "an enemy that came later is left alone";
        // The enemies have 40 health, and 2 × 40 = 80.
        EXPECT_FLOAT_EQ(laser->Damage(), 80.f) << "twice the enemy's health";
    }
    // Up to 5 s for the last hold to run out after the queue is empty.
    for (int i = 0; i < 60 * 5 && !task.IsCompleted(); ++i) Frame();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(won, 1);
    hf::Vec3 held = _rig->Object().Position();
    // 1.5 s more, longer than the second that an ordinary scene takes to bring the camera back.
    for (int i = 0; i < 90; ++i) Frame();
    EXPECT_LT(glm::distance(_rig->Object().Position(), held), 1e-3f) << "the camera stays on the last shot";
}

TEST_F(CutSceneTasksTest, AnEnemyThatDiedBeforeItsTurnEndsThatFramesStrike) {
    AddAct<FinalAct>().CameraAccentConfigs = {Shot({12, 0, 6}, "")};
    Enemy& first = Spider({0, 0, 8});
    Spider({2, 0, 8});
    Spider({4, 0, 8});
    Tasks().StartScenario(0);
    // Dies after the queue was filled, so it still holds the first place, unlike an enemy dead
    // before the start.
    first.Health().ApplyDamage(1000);
    Frame();
    EXPECT_TRUE(Lasers().empty()) << "the dead first enemy stopped the frame's strike";
    while (dynamic_cast<FinalLevelTask&>(*Tasks().CurrentLevelTask()).EnemiesLeft() > 0) Frame();
    // Three were queued and the dead one got no laser, so two remain; its turn was used up without
    // blocking the others.
    EXPECT_EQ(Lasers().size(), 2u);
}

}  // namespace
}  // namespace hive::test
