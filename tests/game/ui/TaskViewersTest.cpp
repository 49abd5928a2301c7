/*
 * Checks that the level display follows the scenario's tasks: the strip of icons, the viewer in
 * the task panel and the presentation in the middle of the screen. The scenario tests write kill
 * tasks with AddKills, start them and then make the display; where kills are raised, they travel
 * from the enemies' signal through the running task to its viewer. Frames are stepped by hand, so
 * a test can look at the scene at a chosen moment of an animation. The last test drives the
 * viewers' container directly with tasks of several kinds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/level/LevelTestSupport.h"
#include "game/level/scenario/CaptureItemAct.h"
#include "game/level/scenario/CaptureItemTask.h"
#include "game/level/scenario/DestroyEnemyHiveLevelAct.h"
#include "game/level/scenario/DestroyEnemyHiveTask.h"
#include "game/level/scenario/EliminateAllEnemiesTask.h"
#include "game/level/scenario/KillBossAct.h"
#include "game/level/scenario/KillBossTask.h"
#include "game/level/scenario/TakePickableAct.h"
#include "game/level/scenario/TakePickableTask.h"
#include "game/level/scenario/ZoneControlAct.h"
#include "game/level/scenario/ZoneControlTask.h"
#include "game/ui/TaskHudTestSupport.h"
#include "game/ui/tasks/CaptureItemTaskViewer.h"
#include "game/ui/tasks/EliminateAllEnemiesTaskViewer.h"
#include "game/ui/tasks/KillBossTaskViewer.h"
#include "game/ui/tasks/LevelScenarioViewer.h"
#include "game/ui/tasks/LevelTasksDemonstrationPanel.h"
#include "game/ui/tasks/LevelTasksProgressViewer.h"
#include "game/ui/tasks/LevelTasksViewersContainer.h"
#include "game/ui/tasks/LinkCircle.h"
#include "game/ui/tasks/TakePickableTaskViewer.h"
#include "game/ui/tasks/TaskMiniViewer.h"
#include "game/ui/tasks/ZoneControlTaskViewer.h"

namespace hive::test {
namespace {

class TaskViewersTest : public TaskHudTest {
protected:
    // Reads the number a kill task's viewer shows, such as "x2". Other kinds keep theirs
    // elsewhere, for example under Body/Percent, so pass this a kill viewer only.
    static const std::string& Counter(TaskViewer& viewer) {
        return viewer.Object().Find("Body/Counter")->GetComponent<hf::Text>()->GetText();
    }
    static const hf::Animator& AnimatorOf(TaskViewer& viewer) {
        return *viewer.Object().GetComponent<hf::Animator>();
    }
    // The frame checks compare pointers, so they rely on a path loading as the same sprite object
    // that the icon uses.
    const hf::Sprite* Sprite(const char* path) { return _assets->Load<hf::Sprite>(path).get(); }
};

// The strip spreads its icons `_spacing` apart around its middle with a dot halfway between neighbours; a
// row longer than the room between the coins and the pause button is scaled down to fit.
TEST_F(TaskViewersTest, TheStripLaysOutOneIconPerVisibleTask) {
    BuildLevel();
    // Icons stand 150 apart: three sit at -150, 0 and 150, with dots at -75 and 75. Five need 5 *
    // 150 = 750 but have 560, hence the scale 560 / 750, about 0.75; three need 450 and stay at 1.
    // The expected positions are local ones, so the scale does not enter them.
    struct Case {
        int tasks;
        std::vector<float> icons, circles;
        float scale;
    } cases[] = {{0, {}, {}, 1},
                 {1, {0}, {}, 1},
                 {3, {-150, 0, 150}, {-75, 75}, 1},
                 {5, {-300, -150, 0, 150, 300}, {-225, -75, 75, 225}, 560.f / 750.f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tasks);
        // Makes the next AddKills create a fresh scenario instead of adding to the last one. The
        // area's own reference is not cleared here, so the case without tasks comes first.
        _scenario = nullptr;
        for (int i = 0; i < c.tasks; ++i) AddKills(5);
        _tasksLoop->StartLevel();
        if (c.tasks > 0) Tasks().StartScenario(0);
        GameHud& hud = MakeHud();
        LevelTasksProgressViewer& strip = hud.TasksProgressViewer();
        std::vector<float> icons, circles;
        for (auto& icon : strip.Icons()) icons.push_back(icon->Object().LocalPosition().x);
        for (auto& circle : strip.Circles()) circles.push_back(circle->Object().LocalPosition().x);
        EXPECT_EQ(icons, c.icons);
        EXPECT_EQ(circles, c.circles);
        // Icons and dots hang under separate parents, which must shrink alike or the dots would
        // drift from the gaps.
        EXPECT_FLOAT_EQ(hud.Object().Find("Top/Tasks/Icons")->LocalScale().x, c.scale);
        EXPECT_FLOAT_EQ(hud.Object().Find("Top/Tasks/Lines")->LocalScale().x, c.scale);
        hud.Deactivate();
        Step();
    }
}

// Each icon shows whether its task waits, runs or is done; a dot lights up when the task on its right starts.
TEST_F(TaskViewersTest, StripIconsFollowTheirTasks) {
    BuildLevel();
    AddKills(1);
    AddKills(2);
    Tasks().StartScenario(0);
    GameHud& hud = MakeHud();
    auto& strip = hud.TasksProgressViewer();
    ASSERT_EQ(strip.Icons().size(), 2u);
    // These references are kept through the kills below, so the test also requires the strip to
    // update its icons in place rather than rebuild them.
    hf::SceneObject& first = strip.Icons()[0]->Object();
    hf::SceneObject& second = strip.Icons()[1]->Object();
    hf::Image& dot = *strip.Circles()[0]->Object().GetComponent<hf::Image>();
    auto frame = [](hf::SceneObject& icon) {
        return icon.Find("Frame")->GetComponent<hf::Image>()->GetSprite();
    };
    auto active = [](hf::SceneObject& icon) { return icon.GetComponent<hf::Animator>()->GetBool("Active"); };
    auto shown = [](hf::SceneObject& icon, const char* path) { return icon.Find(path)->ActiveSelf(); };

    EXPECT_TRUE(active(first));
    EXPECT_EQ(frame(first), Sprite("Sprites/UI/TaskFrameActive"));
    EXPECT_TRUE(shown(first, "Progress")) << "a running task with progress shows its bar";
    EXPECT_FALSE(active(second));
    EXPECT_EQ(frame(second), Sprite("Sprites/UI/TaskFrame"));
    EXPECT_FALSE(shown(second, "Progress"));
    EXPECT_EQ(dot.GetColor(), hf::Color::FromHex("#4B5E96")) << "the template's colour until its task starts";

    // The first task needs one kill, so this ends it; the second has no pre-start time and runs at
    // once.
    Kill();
    Step();
    EXPECT_EQ(frame(first), Sprite("Sprites/UI/TaskFrameDone"));
    EXPECT_TRUE(shown(first, "Frame/Done"));
    EXPECT_FALSE(shown(first, "Frame/Icon"));
    EXPECT_FALSE(shown(first, "Progress"));
    EXPECT_TRUE(active(second));
    EXPECT_TRUE(shown(second, "Progress"));
    EXPECT_EQ(dot.GetColor(), hf::Color::FromHex("#FFC933"));
    Kill();
    Step();
    EXPECT_FLOAT_EQ(second.Find("Progress/Fill")->GetComponent<hf::Image>()->FillAmount(), 0.5f);
}

// A task running when the display starts shows in place at once; each later task is presented in the
// middle of the screen for two seconds of play and flies home in one second of real time.
TEST_F(TaskViewersTest, ANewTaskIsPresentedAndFliesToItsPlace) {
    BuildLevel();
    AddKills(2);
    AddKills(4);
    Tasks().StartScenario(0);
    GameHud& hud = MakeHud();
    LevelScenarioViewer& panel = hud.ScenarioViewer();
    LevelTasksDemonstrationPanel& presentation = panel.DemonstrationPanel();
    TaskViewer* first = panel.ViewersContainer().CurrentTaskViewer();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->IsActive());
    EXPECT_FALSE(presentation.Object().ActiveSelf());
    EXPECT_EQ(Counter(*first), "x2");
    // No frame is stepped before the checks, so the text and the animator state have to change
    // while the signal is raised.
    Kill();
    EXPECT_EQ(Counter(*first), "x1");
    EXPECT_EQ(State(AnimatorOf(*first)), "Add") << "a kill while the viewer sits in its place";

    Kill();  // the second task starts and is presented
    TaskViewer* second = panel.ViewersContainer().CurrentTaskViewer();
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    hf::SceneObject& grid = *hud.Object().Find("TaskPanel/Grid");
    hf::SceneObject& field = *hud.Object().Find("Demonstration/Field");
    EXPECT_TRUE(presentation.Object().ActiveSelf());
    EXPECT_FALSE(second->IsActive());
    EXPECT_EQ(second->Object().Parent(), &field);
    EXPECT_FLOAT_EQ(second->Object().LocalScale().x, 1.7f);
    // Takes the count from 4 to 3 while the viewer is inactive, so the text follows but the "Add"
    // animation must not play.
    Kill();
    EXPECT_EQ(Counter(*second), "x3") << "kills during the presentation change the text";
    EXPECT_EQ(State(AnimatorOf(*second)), "Idle") << "and nothing else";

    // Half a second past the two-second presentation, so halfway through the one-second flight.
    // The viewer already has its final parent and must stand between field and grid, more than 1
    // from either, which shows that it is moving and did not jump.
    StepSeconds(2.5);
    EXPECT_EQ(second->Object().Parent(), &grid) << "back under its place, flying";
    float midY = second->Object().Position().y;
    EXPECT_GT(midY, field.Position().y + 1);
    EXPECT_LT(midY, grid.Position().y - 1);
    EXPECT_FALSE(second->IsActive());

    // 3.1 seconds in all, just past the end of the flight. The viewer turns active only now, and a
    // kill animates it again.
    StepSeconds(0.6);
    EXPECT_TRUE(second->IsActive());
    EXPECT_FALSE(presentation.Object().ActiveSelf());
    EXPECT_NEAR(second->Object().Position().y, grid.Position().y, 0.5f);
    EXPECT_NEAR(second->Object().Position().x, grid.Position().x, 0.5f);
    EXPECT_FLOAT_EQ(second->Object().LocalScale().x, 1.f);
    Kill();
    EXPECT_EQ(State(AnimatorOf(*second)), "Add");
}

// A task that still waits to start when the display comes shows no viewer until it starts, and is then
// presented like any new task.
TEST_F(TaskViewersTest, ATaskWaitingToStartIsPresentedWhenItStarts) {
    BuildLevel();
    AddKills(25, 2);
    Tasks().StartScenario(0);
    GameHud& hud = MakeHud();
    LevelScenarioViewer& panel = hud.ScenarioViewer();
    EXPECT_EQ(panel.ViewersContainer().CurrentTaskViewer(), nullptr);
    // Each raise stands for one second of level time, and two of them use up the pre-start time of
    // 2. No frames are stepped, so the presentation is caught at its very start.
    for (int second = 0; second < 2; ++second) _tasksLoop->OnTimeChanged().Raise();
    TaskViewer* viewer = panel.ViewersContainer().CurrentTaskViewer();
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(Counter(*viewer), "x25");
    EXPECT_TRUE(panel.DemonstrationPanel().IsDemonstrating());
}

// A level-up hides the display in the middle of a presentation; the viewer must not be left standing in
// the middle of the screen, nor the dimmed panel come back with the display.
TEST_F(TaskViewersTest, APresentationCutShortLeavesTheViewerInItsPlace) {
    BuildLevel();
    AddKills(1);
    AddKills(5);
    AddKills(5);
    Tasks().StartScenario(0);
    GameHud& hud = MakeHud();
    LevelScenarioViewer& panel = hud.ScenarioViewer();
    LevelTasksDemonstrationPanel& presentation = panel.DemonstrationPanel();
    hf::SceneObject& grid = *hud.Object().Find("TaskPanel/Grid");
    Kill();
    TaskViewer* viewer = panel.ViewersContainer().CurrentTaskViewer();
    ASSERT_TRUE(viewer && presentation.IsDemonstrating());
    // Halfway through the two seconds in the middle, so the viewer is still enlarged under the
    // field when Hide begins.
    StepSeconds(1);
    hud.Hide();
    StepSeconds(0.5);
    ASSERT_FALSE(hud.Object().ActiveSelf()) << "the end of \"Hide\" switches the display off";
    EXPECT_FALSE(presentation.Object().ActiveSelf());
    EXPECT_TRUE(viewer->IsActive());
    EXPECT_EQ(viewer->Object().Parent(), &grid);
    EXPECT_EQ(viewer->Object().LocalScale(), hf::Vec3(1));
    hud.UnHide();
    // As long as a whole presentation and flight; after it the panel must still be off and the
    // viewer at the grid.
    StepSeconds(3);
    EXPECT_FALSE(presentation.Object().ActiveSelf());
    EXPECT_NEAR(viewer->Object().Position().y, grid.Position().y, 0.5f);

    // A viewer destroyed during its presentation ends it at once.
    for (int i = 0; i < 5; ++i) Kill();
    // Five kills finish the second task, so this is the third one's viewer.
    viewer = panel.ViewersContainer().CurrentTaskViewer();
    ASSERT_TRUE(viewer && presentation.IsDemonstrating());
    viewer->Object().Destroy();
    Step(2);
    EXPECT_FALSE(presentation.Object().ActiveSelf());
}

// A task of a kind that none of the viewers below accept. It is passed to Init without a call to
// Construct, so the refusal has to rest on its type alone.
struct OtherTask : LevelTask {};

// The container picks the viewer by the task's kind; a hive task gets none and still ends the previous
// viewer. Each viewer refuses a task of another kind.
TEST_F(TaskViewersTest, EachTaskKindGetsItsViewer) {
    BuildLevel();
    // Init is not called and no scenario is started, so the test alone decides which task the
    // container shows.
    GameHud& hud = *Make("Hud/GameHud").GetComponent<GameHud>();
    LevelTasksViewersContainer& container = hud.ScenarioViewer().ViewersContainer();
    auto& capture = Rt().CreateObject("Capture").AddComponent<CaptureItemAct>();
    auto& zone = Rt().CreateObject("Zone").AddComponent<ZoneControlAct>();
    auto& take = Rt().CreateObject("Take").AddComponent<TakePickableAct>();
    auto& boss = Rt().CreateObject("Boss").AddComponent<KillBossAct>();
    boss.BossTypeID = EnemyTypeID::BossSpiderQueen;
    auto& hive = Rt().CreateObject("Hive").AddComponent<DestroyEnemyHiveLevelAct>();
    auto& kills = Rt().CreateObject("Kills").AddComponent<EliminateAllEnemiesAct>();
    // The test owns the tasks and lends the container plain pointers, so they have to live as long
    // as a viewer shows them.
    std::vector<std::unique_ptr<LevelTask>> tasks;
    tasks.push_back(std::make_unique<EliminateAllEnemiesTask>(_enemies, kills));
    tasks.push_back(std::make_unique<CaptureItemTask>(capture));
    tasks.push_back(std::make_unique<ZoneControlTask>(zone));
    tasks.push_back(std::make_unique<TakePickableTask>(take));
    tasks.push_back(std::make_unique<KillBossTask>(_enemies, boss));
    tasks.push_back(std::make_unique<DestroyEnemyHiveTask>(_enemies, hive));
    LevelScenarioAct* acts[] = {&kills, &capture, &zone, &take, &boss, &hive};
    for (size_t i = 0; i < tasks.size(); ++i)
        tasks[i]->Construct(StaticData(), *_gameFactory, *_factory, *_tasksLoop, static_cast<int>(i),
                            *acts[i], _sounds);

    struct Case {
        size_t task;
        // A null viewer fails the casts too, as dynamic_cast of null gives null; the hive case
        // instead demands null.
        bool (*is)(TaskViewer*);
        const char* text;  // the number it shows first, if any
        const char* path;
    } cases[] = {
        {0, [](TaskViewer* v) { return dynamic_cast<EliminateAllEnemiesTaskViewer*>(v) != nullptr; }, "x0",
         "Body/Counter"},
        {1, [](TaskViewer* v) { return dynamic_cast<CaptureItemTaskViewer*>(v) != nullptr; }, "0%",
         "Body/Percent"},
        {2, [](TaskViewer* v) { return dynamic_cast<ZoneControlTaskViewer*>(v) != nullptr; }, "0%",
         "Body/Percent"},
        {3, [](TaskViewer* v) { return dynamic_cast<TakePickableTaskViewer*>(v) != nullptr; }, nullptr,
         nullptr},
        {4, [](TaskViewer* v) { return dynamic_cast<KillBossTaskViewer*>(v) != nullptr; }, "0%",
         "Body/Bar/Percent"},
        {5, [](TaskViewer* v) { return v == nullptr; }, nullptr, nullptr},
    };
    // Empty for the first case, which has no viewer to replace. The hive case runs last with the
    // boss viewer here, so it checks that a task without a viewer still clears the panel.
    hf::Ref<TaskViewer> previous;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.task);
        TaskViewer* viewer = container.SetTaskViewer(tasks[c.task].get());
        EXPECT_TRUE(c.is(viewer));
        EXPECT_EQ(container.CurrentTaskViewer(), viewer);
        if (previous) {
            EXPECT_TRUE(previous->Object().IsDestroyed()) << "the previous viewer goes";
        }
        if (c.text) {
            EXPECT_EQ(viewer->Object().Find(c.path)->GetComponent<hf::Text>()->GetText(), c.text);
        }
        previous = viewer;
    }
    EXPECT_EQ(container.SetTaskViewer(nullptr), nullptr);

    OtherTask other;
    struct Refusal {
        const char* path;
        // A part of the expected error text: three viewers name the task they want, the other two
        // the type they were given.
        std::string message;
    } refusals[] = {
        {"Hud/Tasks/EliminateAllEnemiesTaskViewer", "is not EliminateAllEnemiesTask"},
        {"Hud/Tasks/CaptureItemTaskViewer", "is not CaptureItemTask"},
        {"Hud/Tasks/ZoneControlTaskViewer", "is not ZoneControlTask"},
        {"Hud/Tasks/TakePickableTaskViewer", "OtherTask"},
        {"Hud/Tasks/KillBossTaskViewer", "OtherTask"},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.path);
        // Made directly instead of through the container, which picks by kind and so would not
        // pair a viewer with the wrong task.
        TaskViewer& viewer = *Make(r.path).GetComponent<TaskViewer>();
        std::string message = MessageOf<hf::ArgumentError>([&] { viewer.Init(other); });
        EXPECT_NE(message.find(r.message), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace hive::test
