/*
 * Plays the scenario objectives (terminal, control zone, hive and card) from the start of their
 * task to its completion or failure. A test makes a prefab, adds an act that refers to it, places
 * a player and then starts the level; the task processor turns the act into the current task. From
 * there the test moves the player by setting his position and lets frames pass, so that triggers,
 * timers and the level loop react. Notices, spawn requests and sounds are recorded by the fixture
 * and compared with what the objective should have caused. Acts must be added before the start,
 * and a test that plays several rounds replaces the scenario between them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "game/data/PickableItemsCollection.h"
#include "game/level/LevelPlayFixture.h"
#include "game/level/characters/CharacterDeathControl.h"
#include "game/level/loop/LevelTextNotificationService.h"
#include "game/level/loop/TargetPointsController.h"
#include "game/level/objects/EnemyHive.h"
#include "game/level/objects/ItemForCapture.h"
#include "game/level/objects/ItemForCaptureProgressViewer.h"
#include "game/level/objects/PickableHpViewer.h"
#include "game/level/objects/ZoneControlObject.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/CaptureItemAct.h"
#include "game/level/scenario/CaptureItemTask.h"
#include "game/level/scenario/DestroyEnemyHiveLevelAct.h"
#include "game/level/scenario/DestroyEnemyHiveTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"
#include "game/level/scenario/TakePickableAct.h"
#include "game/level/scenario/TakePickableTask.h"
#include "game/level/scenario/ZoneControlAct.h"
#include "game/level/scenario/ZoneControlTask.h"

namespace hive::test {
namespace {

/// The real objective templates and the real player in a running level, played by the real task processor
/// over scenarios made in code. The level loop is ticked by hand, once a frame.
class ObjectivesTest : public LevelPlayTest {
protected:
    void SetUp() override {
        LevelPlayTest::SetUp();
        // Bound before any prefab is made, so that the components on it can be given these
        // services.
        _container.Bind<IGameFactory>().FromInstance<IGameFactory>(*_factory);
        _container.Bind<IAreaContext>().FromInstance<IAreaContext>(_area);
        _container.Bind<IEnemyStorage>().FromInstance<IEnemyStorage>(_enemies.storage);
        _container.Bind<IInputService>().FromInstance<IInputService>(_input);
        _container.Bind<IPlayerService>().FromInstance<IPlayerService>(_players);
        _container.Bind<hf::AssetStore>().FromInstance(*_assets);
        _scenario = &Rt().CreateObject("Scenario").AddComponent<LevelScenarioContext>();
        // The level reaches its scenario through the area, so both pointers must change together
        // whenever a test replaces the scenario.
        _area.scenario = _scenario;
        // The three handlers write to one list, so a test can check the order of notices as well
        // as their text. The first word tells which signal fired.
        _level->NotificationService().NotificationShowed.Connect(
            [this](const LevelTextNotificationService::NotificationData& d) {
                notices.push_back("show " + d.Text);
            });
        _level->NotificationService().CurrentUpdated.Connect(
            [this](const LevelTextNotificationService::NotificationData& d) {
                notices.push_back("update " + d.Text);
            });
        _level->NotificationService().Stopped.Connect([this] { notices.push_back("stop"); });
    }

    template <class Act>
    Act& AddAct() {
        auto& act = Rt().CreateObject("Act").AddComponent<Act>();
        // Without a delay before the act, its task is already running after the single frame of
        // Start.
        act.PreStartTime = 0;
        hf::Fields fields;
        // The list of acts is reached through the component's field description. The cast names
        // the element type itself, so it must match the declared field exactly; the compiler
        // cannot check it. Acts are appended, so they play in the order they were added.
        _scenario->Describe(fields);
        static_cast<std::vector<hf::Ref<LevelScenarioAct>>*>(fields.Find("ScenarioActs")->value)
            ->emplace_back(act);
        return act;
    }
    Player& MakePlayer(hf::Vec3 at) {
        Player& player = _factory->CreatePlayer(at, hf::Quat(1, 0, 0, 0), _area.Objects().Root());
        player.Init();
        player.Health().Init(100);
        // The objectives look the player up in this service, so a second call makes the new player
        // the one that counts, even while the first still exists.
        _players.SetPlayer(&player);
        return player;
    }
    /// Frames of 1/60 s, each with the level loop's tick.
    void Frames(int count) {
        // The scene moves first and the level loop ticks after it, so the loop sees the positions
        // and triggers of the same frame.
        for (int i = 0; i < count; ++i) {
            Step();
            _level->Update();
        }
    }
    // Adding a half before the cut rounds to the nearest frame: 1.5 s is 90 frames, and 1.1 s is
    // 66 even if the product falls a hair short.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
    // The one frame after activation lets the first act begin; the tests read the current task
    // right after this call.
    void Start() {
        _level->ActivateLevel();
        Frames(1);
    }
    LevelTasksProcessor& Tasks() { return _level->TasksProcessor(); }

    // Points at a component that the runtime's scene holds; it is set anew after its object is
    // destroyed.
    LevelScenarioContext* _scenario = nullptr;
    std::vector<std::string> notices;
};

TEST_F(ObjectivesTest, APickablePlacedInTheSceneTakesItsDataByTypeAndIsRegistered) {
    // Placed straight in the scene and not through the factory, so its type, amount and
    // registration must come from the component itself.
    hf::SceneObject& card = Make("Prefabs/Scenario/Card", {4, 0, 4});
    Step();
    auto* item = card.GetComponent<PickableItem>();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->PickableItemTypeID(), PickableItemTypeID::Card);
    EXPECT_EQ(item->Amount(), 1);
    EXPECT_TRUE(_pickables.HasItemOnScene(PickableItemTypeID::Card));
    // A new start of the level drops only what is gone: the card stays registered.
    hf::Ref<PickableItem> gone = _factory->CreatePickable(PickableItemTypeID::Coin, {9, 0, 9});
    gone->Object().Destroy();
    // A frame passes so that the destroyed coin is really gone when the storage looks for dead
    // entries.
    Step();
    _pickables.CleanGone();
    ASSERT_EQ(_pickables.Pickables().size(), 1u);
    EXPECT_EQ(_pickables.Pickables()[0].TryGet(), item);
}

// The terminal's timer runs toward its 3 s while the living player stands in its radius; outside it falls
// back at the uncapture speed.
TEST_F(ObjectivesTest, TheTerminalIsCapturedByStandingInItsRadius) {
    // The timer stands at about 1.5 s when the player leaves. One second outside at speed 0 leaves
    // it there; at speed 1 it falls to 0.5 s.
    struct Case {
        float uncaptureSpeed;
        float afterSecondOutside;
    };
    for (const Case& c : {Case{0, 1.5f}, Case{1, 0.5f}}) {
        SCOPED_TRACE(c.uncaptureSpeed);
        hf::SceneObject& terminal = Make("Prefabs/Scenario/Computer", {0, 0, 0});
        auto& item = *terminal.GetComponent<Computer>();
        hf::Fields fields;
        // The speed is set on this instance through its field description, so the prefab's own
        // value plays no part. The cast must match the field's type.
        item.Describe(fields);
        *static_cast<float*>(fields.Find("_uncaptureSpeed")->value) = c.uncaptureSpeed;
        auto& act = AddAct<CaptureItemAct>();
        act.ItemForCapture = item;
        act.ArrowAimLineEnabled = true;
        // He starts 8 m out, beyond the capture radius, so that the first checks see a terminal
        // nobody is capturing.
        Player& player = MakePlayer({8, 0, 0});
        Start();
        auto& task = dynamic_cast<CaptureItemTask&>(*Tasks().CurrentLevelTask());
        ASSERT_TRUE(task.IsActive());
        EXPECT_FALSE(task.IsVisibleTask());
        EXPECT_TRUE(terminal.Find("Arrow")->ActiveSelf());
        EXPECT_TRUE(terminal.Find("Pad")->ActiveSelf());
        EXPECT_EQ(task.Target(), &terminal) << "the aim line points at it while the player is away";
        int updates = 0;
        task.TaskUpdated.Connect([&] { ++updates; });

        player.Object().SetPosition({1, 0, 0});
        Seconds(1.5f);
        EXPECT_TRUE(item.InProgress());
        EXPECT_EQ(task.Target(), nullptr);
        // 1.5 s of the 3 s is one half. The margin of 0.05 allows 0.15 s, nine frames, for the
        // entry to be noticed.
        EXPECT_NEAR(item.Progress(), 0.5f, 0.05f);
        EXPECT_TRUE(terminal.Find("CaptureRing/Visual")->ActiveSelf());
        EXPECT_TRUE(
            terminal.Find("Pad")->GetComponent<hf::Animator>()->GetBool(Computer::CapturingParameter));

        player.Object().SetPosition({8, 0, 0});
        Seconds(1);
        EXPECT_FALSE(item.InProgress());
        EXPECT_NEAR(item.CapturingTimer(), c.afterSecondOutside, 0.06f);
        EXPECT_TRUE(terminal.Find("CaptureRing/Visual")->ActiveSelf())
            << "the ring stays while the timer falls";
        EXPECT_EQ(task.Target(), &terminal);

        // Coming back resumes from what was left, 1.5 s or 0.5 s, so between 1.5 s and 2.5 s are
        // missing; the 4 s below cover both cases.
        player.Object().SetPosition({1, 0, 0});
        int updatesBefore = 0;
        bool completedInUpdate = false;
        item.CaptureUpdated.Connect([&] {
            ++updatesBefore;
            // Keeps a true value once it is seen, so a single update raised on a completed item
            // would fail the check below, whatever came after it.
            completedInUpdate = completedInUpdate || item.IsCompleted();
        });
        Seconds(4);
        EXPECT_TRUE(item.IsCompleted());
        EXPECT_FALSE(completedInUpdate) << "the completing frame raises no update";
        EXPECT_TRUE(task.IsCompleted());
        EXPECT_GT(updates, 0);
        EXPECT_FALSE(terminal.Find("Arrow")->ActiveSelf());
        EXPECT_FALSE(terminal.Find("Pad")->ActiveSelf());
        EXPECT_FALSE(terminal.Find("CaptureRing/Visual")->ActiveSelf());
        // A completed task must also withdraw its target, or the aim line would go on pointing at
        // a finished terminal.
        EXPECT_TRUE(_level->TargetPointsController().ActiveTargets().empty());
        // The next case needs a fresh scenario: AddAct appends, so with the old one kept the
        // finished act would still come first and be played again.
        terminal.Destroy();
        player.Object().Destroy();
        Step();
        _scenario->Object().Destroy();
        _scenario = &Rt().CreateObject("Scenario").AddComponent<LevelScenarioContext>();
        _area.scenario = _scenario;
    }
}

// Mends: a player who already stands inside when the capture starts counts as having entered; a dead
// player captures nothing; and a capture finished before a continue completes the restarted task at the
// next tick of the level, not inside its start.
TEST_F(ObjectivesTest, ACaptureCountsAPlayerAlreadyInsideIgnoresADeadOneAndSurvivesAContinue) {
    auto& item = *Make("Prefabs/Scenario/Computer", {0, 0, 0}).GetComponent<Computer>();
    AddAct<CaptureItemAct>().ItemForCapture = item;
    Player& player = MakePlayer({1, 0, 0});
    // These frames pass before the start, so the player's entry into the radius is already over
    // when the capture begins and no new one follows.
    Frames(3);
    Start();
    Seconds(1);
    EXPECT_TRUE(item.InProgress());
    EXPECT_NEAR(item.CapturingTimer(), 1, 0.06f);

    player.DeathControl().Kill();
    ASSERT_TRUE(player.DeathControl().IsDead());
    const float atDeath = item.CapturingTimer();
    // The prefab's own uncapture speed is in force here. It must be above 0 for the timer to fall.
    Seconds(1);
    EXPECT_LT(item.CapturingTimer(), atDeath) << "a dead player counts as away: the timer falls back";

    Player& second = MakePlayer({1.2f, 0, 0});
    player.Object().Destroy();
    // The timer stood near 1 s at the death and fell for one second. To reach 3 s in this time it
    // must still be at about 0.5 s or more, so an uncapture speed much over 0.5 in the prefab
    // would break the test.
    Seconds(2.5f);
    ASSERT_TRUE(item.IsCompleted());

    int completed = 0;
    // Starting the scenario again at its first act stands for a continue: the task is new, while
    // the terminal stays completed.
    Tasks().StartScenario(0);
    auto& restarted = *Tasks().CurrentLevelTask();
    // A completion raised during the start would come before this connection; the check that the
    // task is active covers that case.
    restarted.TaskCompleted.Connect([&](LevelTask&) { ++completed; });
    ASSERT_TRUE(restarted.IsActive());
    EXPECT_EQ(completed, 0) << "not inside its start";
    Seconds(1.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(restarted.IsCompleted());
    second.Object().Destroy();
}

// The zone counts 20 s while the living player stands inside and never counts back; its notice shows the
// seconds left, stops when the player leaves and comes back with the last value.
TEST_F(ObjectivesTest, TheZoneIsHeldForItsTimeAndItsNoticeCountsDown) {
    hf::SceneObject& object = Make("Prefabs/Scenario/ControlZone", {0, 0, 0});
    auto& zone = *object.GetComponent<ZoneControlObject>();
    AddAct<ZoneControlAct>().Zone = zone;
    Player& player = MakePlayer({12, 0, 0});
    Start();
    auto& task = dynamic_cast<ZoneControlTask&>(*Tasks().CurrentLevelTask());
    EXPECT_TRUE(task.IsProgressable());
    EXPECT_EQ(task.Ico(), "Sprites/Scenario/Zone");
    EXPECT_FALSE(object.Find("Inside")->ActiveSelf());
    // Drops what the start itself showed, so that the indexes below count from the zone's own
    // notice.
    notices.clear();

    player.Object().SetPosition({1, 0, 1});
    Frames(3);
    EXPECT_TRUE(zone.OnZone);
    EXPECT_TRUE(object.Find("Inside")->ActiveSelf());
    EXPECT_TRUE(object.Find("Holding")->ActiveSelf());
    ASSERT_GE(notices.size(), 2u);
    // The notice opens with 0, before the first count reaches it, and the update that follows
    // brings the real value.
    EXPECT_EQ(notices[0], "show Protect the Escape Area\n0");
    EXPECT_EQ(notices[1], "update Protect the Escape Area\n20");
    // Three frames have used 0.05 s, and the 19.95 s left still read as 20: the display does not
    // cut down to 19.
    EXPECT_EQ(zone.SecondsLeft(), 20);

    Seconds(10);
    // About 10.05 s of 20 s have been held, a progress of 0.5025. The margin of 0.01 stands for
    // 0.2 s, or twelve frames.
    EXPECT_NEAR(task.Progress(), 0.5f, 0.01f);
    auto fill = [&](const char* path) {
        return object.Find(path)->GetComponent<hf::MeshRenderer>()->GetFloat(
            ZoneControlObject::FillAmountProperty);
    };
    // The ring moves in whole percents, so 0.5025 shows as 0.50. The centre is split in two: the
    // inner part fills during the first half and the outer during the second. At a progress of
    // 0.25 they would read 0.5 and 0; here they read 1 and 0.005.
    EXPECT_NEAR(fill("Ring"), std::floor(zone.Progress() * 100) * 0.01f, 1e-5f) << "one step a percent";
    EXPECT_FLOAT_EQ(fill("CenterInner"), std::min(1.f, 2 * zone.Progress()));
    EXPECT_NEAR(fill("CenterOuter"), std::max(0.f, 2 * zone.Progress() - 1), 1e-5f);
    const int left = zone.SecondsLeft();
    EXPECT_EQ(notices.back(), "update Protect the Escape Area\n" + std::to_string(left));

    player.Object().SetPosition({12, 0, 0});
    Frames(3);
    // Read after the three frames that let the exit be noticed; taken earlier, it could miss the
    // last bit of counting and the comparison below would fail.
    const float held = zone.ControlTimer();
    EXPECT_EQ(notices.back(), "stop");
    EXPECT_TRUE(object.Find("Caption")->ActiveSelf());
    Seconds(3);
    EXPECT_FLOAT_EQ(zone.ControlTimer(), held) << "the zone never counts back";
    EXPECT_FALSE(object.Find("Holding")->ActiveSelf());

    player.Object().SetPosition({0, 0, -1});
    Frames(3);
    // The last entry may be the notice itself or an update that followed it. If it starts with
    // "update", the entry before it is taken. This time the notice must open with the seconds left
    // and not with 0.
    EXPECT_EQ(notices[notices.size() - 1 - (notices.back().rfind("update", 0) == 0 ? 1 : 0)],
              "show Protect the Escape Area\n" + std::to_string(left));
    int completed = 0;
    task.TaskCompleted.Connect([&](LevelTask&) { ++completed; });
    // Roughly 10 s are already held, so eleven more pass the 20 s mark with a second to spare.
    Seconds(11);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(zone.IsCompleted());
    EXPECT_FALSE(zone.IsAlive());
    EXPECT_FLOAT_EQ(fill("Ring"), 1);
}

// Mends and the open failure path: a player already inside counts as entered, a dead one holds nothing, and
// a zone that fails fails its task (nothing in the game makes it fail). A level that names its zone (a
// relay here) has its notice say so in place of the escape area.
TEST_F(ObjectivesTest, TheZoneCountsAPlayerAlreadyInsideNotADeadOneAndItsFailureFailsTheTask) {
    auto& zone = *Make("Prefabs/Scenario/ControlZone", {0, 0, 0}).GetComponent<ZoneControlObject>();
    auto& act = AddAct<ZoneControlAct>();
    act.Zone = zone;
    // The marker on the second line is replaced by the number of seconds, so the notice first
    // reads 0 there and later the time left.
    act.NotificationText = "Hold relay Alpha\n<sec>";
    Player& player = MakePlayer({1, 0, 0});
    Frames(3);
    Start();
    Seconds(2);
    EXPECT_TRUE(zone.FirstEnter());
    EXPECT_NEAR(zone.ControlTimer(), 2, 0.06f);
    ASSERT_GE(notices.size(), 3u);
    EXPECT_EQ(notices[1], "show Hold relay Alpha\n0") << "after the act's own description";
    EXPECT_EQ(notices.back(), "update Hold relay Alpha\n" + std::to_string(zone.SecondsLeft()));
    player.DeathControl().Kill();
    const float atDeath = zone.ControlTimer();
    Seconds(1);
    // Death stops the count but takes nothing back, unlike the terminal, whose timer falls.
    EXPECT_FLOAT_EQ(zone.ControlTimer(), atDeath);

    int failed = 0;
    // Listens on the processor and not on the task, so the failure has to travel from the zone
    // through its task to the level.
    Tasks().TaskFailed.Connect([&](LevelTask&) { ++failed; });
    auto& task = *Tasks().CurrentLevelTask();
    zone.OnFailed();
    EXPECT_EQ(failed, 1);
    EXPECT_FALSE(task.IsActive());
    EXPECT_FALSE(zone.IsAlive());
}

// The centre lies on the positive x axis, so "away from the origin" means an x of at least 100,
// whatever the signs of the two integers. The distance has to equal r: 1, 1, 0.5, and 0 for the
// centre itself.
TEST_F(ObjectivesTest, RewardsLandWithinTheScatterOnTheSideAwayFromTheOrigin) {
    struct Case {
        int a, b;
        float r;
    };
    for (const Case& c : {Case{0, 0, 1}, Case{10, -10, 1}, Case{-10, 10, 0.5f}, Case{-10, 0, 0}}) {
        hf::Vec3 p = EnemyHive::RewardLandingPoint({100, 0, 0}, c.a, c.b, c.r, 1);
        EXPECT_LE(glm::distance(p, hf::Vec3(100, 0, 0)), 1.0001f);
        EXPECT_GE(p.x, 100.f);
        EXPECT_EQ(p.y, 0.f);
        EXPECT_NEAR(glm::distance(p, hf::Vec3(100, 0, 0)), c.r, 1e-4f);
    }
    // Normalising a zero vector would give NaN; the result has to be the centre unchanged.
    EXPECT_EQ(EnemyHive::RewardLandingPoint({0, 0, 0}, 0, 0, 1, 3), hf::Vec3(0))
        << "no direction at the origin";
}

// The range is widened by one at its upper end and scaled by the last argument: {1, 3} runs from 1
// to 4, so 0.5 gives 2.5. {2, 2} runs from 2 to 3 and gives 2.5 as well. Rounding halves upward
// would turn both into 3.
TEST_F(ObjectivesTest, TheHiveSpawnIntervalRunsFromXToYPlusOneRoundedHalfToEven) {
    EXPECT_EQ(DestroyEnemyHiveTask::NextInterval({1, 3}, 0), 1);
    EXPECT_EQ(DestroyEnemyHiveTask::NextInterval({1, 3}, 1), 4);
    EXPECT_EQ(DestroyEnemyHiveTask::NextInterval({1, 3}, 0.5f), 2) << "2.5 rounds to even";
    EXPECT_EQ(DestroyEnemyHiveTask::NextInterval({2, 2}, 0.5f), 2);
}

// A hive of three: each dynamite that the player carries in fills it by one; without dynamite the counter
// shakes and nothing is thrown; the third fills it, completes the task, blows it up and then shows the
// notice.
TEST_F(ObjectivesTest, ThreeDynamitesCarriedInBlowUpTheHive) {
    hf::SceneObject& object = Make("Prefabs/Scenario/EnemyHive", {0, 0, 0});
    auto& hive = *object.GetComponent<EnemyHive>();
    hf::SceneObject& landing = Rt().CreateObject("Landing");
    landing.SetPosition({6, 0, 0});
    {
        // Gives the hive a known landing place to throw to, added through the field description;
        // the cast must match the list's type.
        hf::Fields fields;
        hive.Describe(fields);
        static_cast<std::vector<hf::Ref<hf::SceneObject>>*>(fields.Find("_itemThrowTargets")->value)
            ->emplace_back(landing);
    }
    auto& act = AddAct<DestroyEnemyHiveLevelAct>();
    act.EnemyHive = hive;
    act.EnemyWithDynamiteTypeID = EnemyTypeID::SpiderSoldier;
    act.SpawnConfig.SpawnConfigs = {{EnemyTypeID::SpiderWorker, 2}};
    act.NotificationOnDynamitePlaced = {"Boom", 2};
    Player& player = MakePlayer({10, 0, 0});
    EXPECT_FALSE(object.Find("Counter")->ActiveSelf()) << "inert until its task";
    Start();
    auto& task = dynamic_cast<DestroyEnemyHiveTask&>(*Tasks().CurrentLevelTask());
    EXPECT_TRUE(hive.IsActive);
    EXPECT_TRUE(hive.IsSpawnerActive);
    // Progress here is the share of the work still left, so it runs from 1 down to 0.
    EXPECT_EQ(task.Progress(), 1.f);
    ASSERT_EQ(_enemies.asked.size(), 1u) << "no dynamite anywhere: a carrier is made";
    EXPECT_EQ(_enemies.asked[0].EnemyTypeID, EnemyTypeID::SpiderSoldier);
    EXPECT_EQ(_enemies.asked[0].Amount, 1);
    auto* counter = object.Find("Counter")->GetComponent<PickableHpViewer>();
    auto& text = *object.Find("Counter/Panel/Count")->GetComponent<hf::Text>();
    EXPECT_EQ(text.GetText(), "0/3");

    // The throw is set off by entering, so the player is first taken out to 10 m and then brought
    // in. Three frames at either place let the hive notice the change.
    auto walkIn = [&] {
        player.Object().SetPosition({10, 0, 0});
        Frames(3);
        player.Object().SetPosition({2.2f, 0, 0});
        Frames(3);
    };
    // Connected after the start, so these handlers come behind those that the hive and its task
    // have already attached.
    std::vector<std::string> order;
    hive.PickableHp().Healed().Connect([&] { order.push_back("healed"); });
    hive.Completed().Connect([&] { order.push_back("completed"); });
    task.TaskCompleted.Connect([&](LevelTask&) { order.push_back("task completed"); });
    _level->NotificationService().NotificationShowed.Connect(
        [&](const LevelTextNotificationService::NotificationData& d) {
            order.push_back("notice " + d.Text);
        });

    walkIn();
    EXPECT_EQ(_sounds.throws, 0) << "nothing to throw";
    EXPECT_TRUE(counter->Object().GetComponent<hf::Animator>()->GetCurrentStateInfo(0).IsName(
        PickableHpViewer::CantAttackState));

    // The carrier's dynamite, collected: the next walk in throws it.
    for (int i = 1; i <= 3; ++i) {
        player.PickableBag().Collect(PickableItemTypeID::Dynamite, 1);
        walkIn();
        EXPECT_EQ(_sounds.throws, i);
        // The dynamite leaves the bag when it is thrown, while the hive fills when it lands; the
        // 1.5 s that follow give it time to arrive.
        EXPECT_FALSE(player.PickableBag().HasItem(PickableItemTypeID::Dynamite));
        Seconds(1.5f);
        // After one dynamite the counter reads 1/3 and the progress 0.667, after two 2/3 and
        // 0.333. The requests include the carrier made at the start, so they number two and then
        // three. The third dynamite ends the task and is checked after the loop.
        if (i < 3) {
            EXPECT_EQ(text.GetText(), std::to_string(i) + "/3");
            EXPECT_NEAR(task.Progress(), 1 - i / 3.f, 1e-5f);
            EXPECT_EQ(_enemies.asked.size(), static_cast<size_t>(i + 1)) << "a new carrier after each";
        }
    }
    // The hive's own handler and the task's run before the test's: the task completes inside the hive's
    // completion, and the notice comes after both.
    EXPECT_EQ(order, (std::vector<std::string>{"healed", "healed", "task completed", "completed",
                                               "notice Boom", "healed"}));
    EXPECT_FALSE(hive.IsAlive());
    EXPECT_FALSE(hive.IsActive);
    EXPECT_FALSE(hive.IsSpawnerActive);
    EXPECT_TRUE(object.Find("Explosion")->ActiveSelf());
    EXPECT_TRUE(object.Find("Dead")->ActiveSelf());
    EXPECT_FALSE(object.Find("Live")->ActiveSelf());
    EXPECT_EQ(task.Progress(), 0.f);
    // Dynamite may still be registered among the pickables and is left out; entries whose object
    // is gone give null and are skipped.
    int rewards = 0;
    for (auto& ref : _pickables.Pickables())
        if (auto* item = ref.TryGet(); item && item->TypeID() != PickableItemTypeID::Dynamite) ++rewards;
    EXPECT_EQ(rewards, 8) << "six coins and two big experience";
}

// The hive's task makes a carrier only while no dynamite is anywhere: on an enemy, on the ground or in the
// player's bag; and a hive that was blown up before a continue completes its restarted task at the next tick.
TEST_F(ObjectivesTest, TheHiveTaskMakesACarrierOnlyWhenNoDynamiteIsLeft) {
    auto& hive = *Make("Prefabs/Scenario/EnemyHive", {0, 0, 0}).GetComponent<EnemyHive>();
    {
        // The hive serves as its own landing place, since this test does not care where things
        // fall.
        hf::Fields fields;
        hive.Describe(fields);
        static_cast<std::vector<hf::Ref<hf::SceneObject>>*>(fields.Find("_itemThrowTargets")->value)
            ->emplace_back(hive.Object());
    }
    auto& act = AddAct<DestroyEnemyHiveLevelAct>();
    act.EnemyHive = hive;
    act.SpawnConfig.SpawnConfigs = {{EnemyTypeID::SpiderWorker, 1}};
    Player& player = MakePlayer({10, 0, 0});
    // Put in the bag before the start, because the task looks for dynamite as soon as it begins.
    player.PickableBag().Collect(PickableItemTypeID::Dynamite, 1);
    Start();
    auto& task = dynamic_cast<DestroyEnemyHiveTask&>(*Tasks().CurrentLevelTask());
    EXPECT_TRUE(_enemies.asked.empty()) << "the player carries one";
    // No frame passes between emptying the bag and placing the dynamite on the ground, so the
    // running task never sees a level without any. At (30, 0, 30) it lies far out of the player's
    // reach.
    player.PickableBag().Remove(PickableItemTypeID::Dynamite, 1);
    _factory->CreatePickable(PickableItemTypeID::Dynamite, {30, 0, 30});
    EXPECT_FALSE(task.NeedCarrier()) << "one lies on the ground";
    EXPECT_TRUE(_enemies.asked.empty());

    // Fills the hive without three throws: the value is set directly, and healing by 0 makes the
    // hive take notice that it is full.
    hive.PickableHp().CurrentHp = 3;
    hive.PickableHp().Heal(0);
    ASSERT_FALSE(hive.IsAlive());
    int completed = 0;
    // The new task finds the hive already blown up. It has to wait for a tick before completing,
    // so that listeners connected after the start still hear it.
    Tasks().StartScenario(0);
    Tasks().CurrentLevelTask()->TaskCompleted.Connect([&](LevelTask&) { ++completed; });
    EXPECT_EQ(completed, 0);
    Seconds(1.1f);
    EXPECT_EQ(completed, 1);
}

// The card is taken by walking over it; a card collected before its task began completes the task at the
// next tick of the level.
TEST_F(ObjectivesTest, TheCardIsTakenAndACardTakenEarlyStillCompletesItsTask) {
    for (bool early : {false, true}) {
        SCOPED_TRACE(early ? "taken early" : "taken during its task");
        hf::SceneObject& card = Make("Prefabs/Scenario/Card", {0, 0, 6});
        auto& act = AddAct<TakePickableAct>();
        act.TargetPickableItem = *card.GetComponent<PickableItem>();
        // Twelve metres from the card, so it is not collected until the test moves him.
        Player& player = MakePlayer({0, 0, -6});
        Frames(2);
        if (early) {
            // Half a metre short of the card is close enough to pick it up, and two seconds leave
            // time for it to reach the bag.
            player.Object().SetPosition({0, 0, 5.5f});
            Seconds(2);
            ASSERT_TRUE(player.PickableBag().HasItem(PickableItemTypeID::Card));
        }
        Start();
        auto& task = dynamic_cast<TakePickableTask&>(*Tasks().CurrentLevelTask());
        int completed = 0;
        task.TaskCompleted.Connect([&](LevelTask&) { ++completed; });
        EXPECT_EQ(completed, 0);
        if (!early) {
            EXPECT_EQ(task.Target(), &card);
            player.Object().SetPosition({0, 0, 5.5f});
        }
        // Serves both rounds: a card taken early needs the next tick, the other needs the pickup
        // first.
        Seconds(2);
        EXPECT_EQ(completed, 1);
        EXPECT_TRUE(task.IsCompleted());
        // Clears the round in full: the player and his bag go, the scenario is replaced so that
        // its old act is not played again, and the loop is stopped so that the next start begins
        // from rest.
        player.Object().Destroy();
        Step();
        _scenario->Object().Destroy();
        _scenario = &Rt().CreateObject("Scenario").AddComponent<LevelScenarioContext>();
        _area.scenario = _scenario;
        _level->StopLevelLoop();
    }
}

}  // namespace
}  // namespace hive::test
