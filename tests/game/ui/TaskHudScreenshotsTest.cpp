/*
 * Draws the level display's task strip, panel and target pointers into an offscreen context at two
 * window sizes, so that a person can look at the pictures. A PNG is written only when the
 * environment names a folder. The one test plays a scenario of kill tasks, taking a shot at each
 * stage, then gives the viewers' container four hand-made objectives in turn. It asserts that the
 * context opens and each objective gets a viewer; it compares no pixels.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/ui/Graphic.h"
#include "support/OffscreenContext.h"
#include "engine/ui/Text.h"
#include "game/level/loop/TargetPointsController.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/CaptureItemAct.h"
#include "game/level/scenario/CaptureItemTask.h"
#include "game/level/scenario/KillBossAct.h"
#include "game/level/scenario/KillBossTask.h"
#include "game/level/scenario/TakePickableAct.h"
#include "game/level/scenario/TakePickableTask.h"
#include "game/level/scenario/ZoneControlAct.h"
#include "game/level/scenario/ZoneControlTask.h"
#include "game/ui/TaskHudTestSupport.h"
#include "game/ui/tasks/LevelScenarioViewer.h"
#include "game/ui/tasks/LevelTasksViewersContainer.h"
#include "game/ui/tasks/TaskViewer.h"

namespace hive::test {
namespace {

/// A marked thing for the pictures, with the icon of its task.
class PictureTarget : public IAimTarget {
public:
    PictureTarget(hf::SceneObject& object, std::string ico, bool visible)
        : _object(object), _ico(std::move(ico)), _visible(visible) {}
    hf::SceneObject* Transform() const override { return &_object; }
    std::string ICO() const override { return _ico; }
    bool IsAlive() const override { return true; }
    // A fixed answer given at construction, whatever the camera sees, so one test can ask for both
    // kinds of pointer.
    bool VisibleOnScree() const override { return _visible; }
    hf::Signal<IAimTarget&>& Deactivated() override { return _deactivated; }

private:
    hf::SceneObject& _object;
    std::string _ico;
    bool _visible;
    hf::Signal<IAimTarget&> _deactivated;
};

class TaskHudScreenshotsTest : public TaskHudTest {
protected:
    /// Draws the interface over the colony's ground and keeps the picture when HF_UI_SHOTS names a folder.
    void Shoot(hf::test::OffscreenContext& gl, const std::string& name, int w, int h) {
        gl.Clear(0.40f, 0.46f, 0.55f);
        _ui->Draw({w, h});
        // The interface is drawn before this check, so a run without the variable still exercises
        // Draw. The name TaskHud at 540 by 1180 gives TaskHud_540x1180.png.
        if (const char* dir = std::getenv("HF_UI_SHOTS"))
            gl.SavePng(std::filesystem::path(dir) /
                       (name + "_" + std::to_string(w) + "x" + std::to_string(h) + ".png"));
    }
    // Writes the gauge's text and fill straight into the viewer, past its task, so a picture can
    // show 42% without playing the objective that far. Both paths must exist under this viewer,
    // and text and fill are matched by hand.
    static void SetGauge(TaskViewer& viewer, const char* text, const char* textPath, float fill,
                         const char* fillPath) {
        viewer.Object().Find(textPath)->GetComponent<hf::Text>()->SetText(text);
        viewer.Object().Find(fillPath)->GetComponent<hf::Image>()->SetFillAmount(fill);
    }
};

// The display of a level of three kill tasks, the second presented in mid-flight, and each objective's
// viewer with a pointer off screen and one floating over its target, at a phone's and a wide screen's
// shape.
TEST_F(TaskHudScreenshotsTest, TheTaskStripPanelAndPointersDraw) {
    // The last argument 0 keeps a video driver already set in the environment. This comes before
    // Open, which makes the context.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    BuildLevel();
    AddKills(3);
    AddKills(12);
    AddKills(20);
    hf::Camera& camera = _area.camera->Camera();
    camera.Object().SetPosition({0, 28, -20});
    // The pitch matches the position: the angle whose tangent is 28 / 20 is about 54.5 degrees, so
    // the view centres close to the origin, with the near target at (6, 0, 4).
    camera.Object().SetEulerAngles({54, 0, 0});
    Player& player = Rt().CreateObject("Player").AddComponent<Player>();

    auto& capture = Rt().CreateObject("Capture").AddComponent<CaptureItemAct>();
    auto& zone = Rt().CreateObject("Zone").AddComponent<ZoneControlAct>();
    auto& take = Rt().CreateObject("Take").AddComponent<TakePickableAct>();
    auto& boss = Rt().CreateObject("Boss").AddComponent<KillBossAct>();
    boss.BossTypeID = EnemyTypeID::BossSpiderQueen;
    std::vector<std::unique_ptr<LevelTask>> objectives;
    objectives.push_back(std::make_unique<CaptureItemTask>(capture));
    objectives.push_back(std::make_unique<ZoneControlTask>(zone));
    objectives.push_back(std::make_unique<TakePickableTask>(take));
    objectives.push_back(std::make_unique<KillBossTask>(_enemies, boss));
    // Same order as objectives and as shown below: one index picks the task, its act and its
    // picture data.
    LevelScenarioAct* acts[] = {&capture, &zone, &take, &boss};
    for (size_t i = 0; i < objectives.size(); ++i)
        objectives[i]->Construct(StaticData(), *_gameFactory, *_factory, *_tasksLoop,
                                 static_cast<int>(10 + i), *acts[i], _sounds);
    // A null text marks an objective without a gauge; SetGauge is then skipped and the null paths
    // are not used.
    struct Objective {
        const char* name;
        const char* ico;
        const char* text;
        const char* textPath;
        float fill;
        const char* fillPath;
    } shown[] = {{"Capture", "Sprites/Scenario/Computer", "42%", "Body/Percent", 0.42f, "Body/Ring/Fill"},
                 {"Zone", "Sprites/Scenario/Zone", "67%", "Body/Percent", 0.67f, "Body/Ring/Fill"},
                 {"TakePickable", "Sprites/Pickables/Card", nullptr, nullptr, 0, nullptr},
                 {"KillBoss", "Sprites/Tasks/Boss", "58%", "Body/Bar/Percent", 0.58f, "Body/Bar/Fill"}};

    for (auto [w, h] : {std::pair{540, 1180}, std::pair{1080, 1920}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        auto gl = hf::test::OffscreenContext::Open(w, h);
        ASSERT_TRUE(gl) << "no GL ES 3 context here";
        _ui->SetScreen(hf::ScreenMetrics::ForWindow(w, h));
        // The stand-in player only gives the pointers a place to measure from; the level starts without it.
        _players.Cleanup();
        // Restarts the level for each size, so the kill counts below hold in both passes.
        _tasksLoop->StartLevel();
        Tasks().StartScenario(0);
        GameHud& hud = MakeHud();
        _loop->wallet->Add(CurrencyTypeID::Coin, 128);
        // One of the three kills the first task needs, so the strip shows it partly done.
        Kill();
        Step(30);
        Shoot(*gl, "TaskHud", w, h);

        for (int i = 0; i < 2; ++i) Kill();  // the second task is presented
        StepSeconds(1);
        Shoot(*gl, "TaskPresented", w, h);
        // 2.35 seconds in all: past the two seconds in the middle of the screen and about a third
        // of the way through the one-second flight.
        StepSeconds(1.35);
        Shoot(*gl, "TaskPresentation", w, h);
        StepSeconds(1);

        _players.SetPlayer(&player);
        LevelTasksViewersContainer& container = hud.ScenarioViewer().ViewersContainer();
        for (size_t i = 0; i < objectives.size(); ++i) {
            const Objective& o = shown[i];
            SCOPED_TRACE(o.name);
            TaskViewer* viewer = container.SetTaskViewer(objectives[i].get());
            ASSERT_NE(viewer, nullptr);
            if (o.text) SetGauge(*viewer, o.text, o.textPath, o.fill, o.fillPath);
            hf::SceneObject& far = Rt().CreateObject("Far");
            far.SetPosition({-40, 0, 90});
            hf::SceneObject& near = Rt().CreateObject("Near");
            near.SetPosition({6, 0, 4});
            PictureTarget offScreen(far, o.ico, false);
            PictureTarget onScreen(near, o.ico, true);
            Points().StartHighlightTarget(offScreen);
            Points().StartHighlightTarget(onScreen);
            StepSeconds(1.5);
            Shoot(*gl, std::string("Task") + o.name, w, h);
            // The targets are locals that refer to far and near, so the highlights end before the
            // objects are destroyed and before the targets leave scope.
            Points().StopHighlightTarget(offScreen);
            Points().StopHighlightTarget(onScreen);
            far.Destroy();
            near.Destroy();
        }
        hud.Deactivate();
        Step();
    }
}

}  // namespace
}  // namespace hive::test
