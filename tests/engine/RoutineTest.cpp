/*
 * Tests coroutines that belong to a component: when they run, what they can wait for and what ends
 * them. Worker's routines write a line to its log around each wait, and the tests step the runtime
 * frame by frame and compare the log, the handle and the scheduler's count. StartRoutine runs the
 * body up to its first wait before it returns, so some lines are there before any step. Later
 * tests load scenes whose workers are still waiting.
 */
#include <gtest/gtest.h>

#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Runtime.h"
#include "support/RuntimeFixture.h"

namespace hf {
namespace {

struct Worker : Component {
    std::vector<std::string> log;
    RoutineHandle handle;
    bool flag = false;

    // Logs before it waits, so n ticks need n further frames to finish: with n = 2, the start logs
    // tick0, the first step tick1, and the second leaves the loop and logs done.
    Routine Ticks(int n) {
        for (int i = 0; i < n; ++i) {
            log.push_back("tick" + std::to_string(i));
            co_await NextFrame{};
        }
        log.push_back("done");
    }
    Routine StopsItself() {
        log.push_back("before");
        // The stop arrives while this body is still running, so it takes effect at the wait below
        // and not in the middle of the statement.
        StopAllRoutines();
        co_await NextFrame{};
        log.push_back("after");  // never reached
    }
    Routine DestroysOwner() {
        log.push_back("before");
        Object().Destroy();
        co_await NextFrame{};
        log.push_back("after");
    }
    Routine WaitsSeconds(double s) {
        co_await Seconds{s};
        log.push_back("scaled");
    }
    Routine WaitsRealSeconds(double s) {
        co_await RealSeconds{s};
        log.push_back("real");
    }
    Routine WaitsFlag() {
        co_await Until([this] { return flag; });
        log.push_back("flag");
    }
    Routine Child() {
        log.push_back("child-start");
        co_await NextFrame{};
        log.push_back("child-end");
    }
    Routine Parent() {
        log.push_back("parent-start");
        co_await Child();
        log.push_back("parent-end");
    }
    // Awaits two children in turn, so that a stop can arrive when one child has already ended and
    // another is being waited for.
    Routine TwoChildren() {
        co_await Child();
        co_await Child();
        log.push_back("parent-end");
    }
    Routine EndFrame() {
        co_await EndOfFrame{};
        log.push_back("end-of-frame");
    }
};

struct LateLogger : Component {
    // Must be set before the first late frame, since the hook follows it without a check.
    Worker* w = nullptr;
    void OnLateFrame() override { w->log.push_back("late"); }
};

class RoutineTest : public test::RuntimeTest {
protected:
    Worker& MakeWorker() { return Rt().CreateObject("worker").AddComponent<Worker>(); }
};

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenOncePerFrame) {
    Worker& w = MakeWorker();
    w.handle = w.StartRoutine(w.Ticks(2));
    EXPECT_EQ(w.log, (std::vector<std::string>{"tick0"}));
    EXPECT_TRUE(w.handle.IsRunning());
    Step();
    Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"tick0", "tick1", "done"}));
    EXPECT_FALSE(w.handle.IsRunning());
    EXPECT_EQ(Rt().Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    Worker& w = MakeWorker();
    w.handle = w.StartRoutine(w.StopsItself());
    // The routine has already stopped itself inside StartRoutine, so the handle is dead from the
    // moment it is returned.
    EXPECT_FALSE(w.handle.IsRunning());
    Step(3);
    EXPECT_EQ(w.log, (std::vector<std::string>{"before"}));
    EXPECT_EQ(Rt().Routines().Count(), 0u);
}

TEST_F(RoutineTest, ARoutineThatDestroysItsOwnerEnds) {
    Worker& w = MakeWorker();
    Ref<Worker> ref(&w);
    // Taken while the worker lives. Destroy only marks the owner, so the log can still be read
    // before the next step; after that step the worker is gone and this pointer must not be
    // followed.
    std::vector<std::string>* log = &w.log;
    RoutineHandle h = w.StartRoutine(w.DestroysOwner());
    EXPECT_FALSE(h.IsRunning());
    EXPECT_EQ(*log, (std::vector<std::string>{"before"}));
    Step(2);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Rt().Routines().Count(), 0u);
}

TEST_F(RoutineTest, SwitchingTheObjectOffStopsItsRoutinesAndAnInactiveObjectStartsNone) {
    Worker& w = MakeWorker();
    RoutineHandle h = w.StartRoutine(w.Ticks(5));
    w.Object().SetActive(false);
    EXPECT_FALSE(h.IsRunning());
    // The body does not run even to its first wait: the final log holds a single tick0, from the
    // routine started before the switch. Switching the object on again does not bring that routine
    // back.
    RoutineHandle none = w.StartRoutine(w.Ticks(5));
    EXPECT_FALSE(none.IsRunning());
    w.Object().SetActive(true);
    Step(3);
    EXPECT_EQ(w.log, (std::vector<std::string>{"tick0"}));
}

TEST_F(RoutineTest, ScaledWaitsStandStillAtTimeScaleZero) {
    Worker& w = MakeWorker();
    w.StartRoutine(w.WaitsSeconds(0.5));
    w.StartRoutine(w.WaitsRealSeconds(0.5));
    Rt().SetTimeScale(0);
    Step(60);
    EXPECT_EQ(w.log, (std::vector<std::string>{"real"}));
    Rt().SetTimeScale(1);
    // The scaled wait must still hold after 29 steps at scale 1 and be over after 31, so the sixty
    // steps at scale zero counted for nothing. Whether it ends on step 30 or 31 is left open.
    Step(29);
    EXPECT_EQ(w.log.size(), 1u);
    Step(2);
    EXPECT_EQ(w.log, (std::vector<std::string>{"real", "scaled"}));
}

TEST_F(RoutineTest, UntilIsCheckedAtOnceAndEveryFrame) {
    Worker& w = MakeWorker();
    w.flag = true;
    w.StartRoutine(w.WaitsFlag());
    // The condition already held, so the routine went through its wait and ended inside
    // StartRoutine, without a step.
    EXPECT_EQ(w.log.size(), 1u);
    w.flag = false;
    w.StartRoutine(w.WaitsFlag());
    Step(3);
    EXPECT_EQ(w.log.size(), 1u);
    w.flag = true;
    Step();
    EXPECT_EQ(w.log.size(), 2u);
}

TEST_F(RoutineTest, AnAwaitedRoutineRunsAtOnceAndItsParentGoesOnWhenItEnds) {
    Worker& w = MakeWorker();
    RoutineHandle h = w.StartRoutine(w.Parent());
    EXPECT_EQ(w.log, (std::vector<std::string>{"parent-start", "child-start"}));
    Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
    EXPECT_FALSE(h.IsRunning());
    // Stopping the parent stops the child too.
    w.log.clear();
    h = w.StartRoutine(w.Parent());
    h.Stop();
    Step(2);
    EXPECT_EQ(w.log, (std::vector<std::string>{"parent-start", "child-start"}));
    EXPECT_EQ(Rt().Routines().Count(), 0u);
}

TEST_F(RoutineTest, StoppingAParentStopsTheChildItAwaitsNowWhateverChildrenEndedBefore) {
    // Stopped before, during and after its first child; a child of another routine stops with its own.
    for (int steps : {0, 1, 2, 3}) {
        SCOPED_TRACE(steps);
        Worker& w = MakeWorker();
        Worker& other = MakeWorker();
        RoutineHandle h = w.StartRoutine(w.TwoChildren());
        other.StartRoutine(other.Parent());
        Step(steps);
        w.log.clear();
        h.Stop();
        EXPECT_FALSE(h.IsRunning());
        Step(3);
        EXPECT_TRUE(w.log.empty());
        // The other worker's parent needs one step to finish. When steps is 0 it gets that step
        // only after the stop, which shows that stopping w left it alone.
        EXPECT_EQ(other.log,
                  (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
        EXPECT_EQ(Rt().Routines().Count(), 0u);
        Rt().DestroyImmediate(w.Object());
        Rt().DestroyImmediate(other.Object());
    }
}

TEST_F(RoutineTest, EndOfFrameComesAfterTheLateHooks) {
    Worker& w = MakeWorker();
    w.Object().AddComponent<LateLogger>().w = &w;
    Step();  // starts the late logger
    // Drops whatever the first step logged, so that the list below covers one frame.
    w.log.clear();
    w.StartRoutine(w.EndFrame());
    Step();
    EXPECT_EQ(w.log, (std::vector<std::string>{"late", "end-of-frame"}));
}

/// Fills every scene with one worker that waits.
struct WorkerScenes : ISceneSource {
    // Weak references in the order the scenes were filled; they show when a load has freed a
    // worker.
    std::vector<Ref<Worker>> made;
    void Prepare(const std::string&) override {}
    void Populate(const std::string& name, Scene& scene) override {
        auto& w = scene.CreateObject(name).AddComponent<Worker>();
        // Both waits outlast the steps the tests take, so each filled scene adds exactly two
        // routines to the count.
        w.StartRoutine(w.Ticks(1000));
        w.StartRoutine(w.WaitsSeconds(100));
        made.emplace_back(&w);
    }
};

TEST_F(RoutineTest, UnloadingASceneWithRoutinesWaitingEndsThem) {
    WorkerScenes source;
    Rt().Scenes().SetSource(&source);
    auto op = Rt().Scenes().LoadAsync("One");
    std::vector<float> progress;
    while (!op->IsDone()) {
        Step();
        // Read after the step, so the pass in which the load finishes still records its 1.0.
        progress.push_back(op->Progress());
    }
    EXPECT_EQ(progress, (std::vector<float>{0.5f, 0.9f, 1.0f}));
    Step(5);
    EXPECT_EQ(Rt().Routines().Count(), 2u);
    Rt().Scenes().LoadNow("Two");
    // No step lies between the load and this check: LoadNow has freed the old scene's worker by
    // the time it returns.
    EXPECT_FALSE(source.made[0]);
    EXPECT_EQ(Rt().Routines().Count(), 2u);  // the new scene's two
    Step(5);
    EXPECT_EQ(Rt().Scenes().Active().Name(), "Two");
}

TEST_F(RoutineTest, ObjectsMarkedToSurviveStayAcrossLoads) {
    WorkerScenes source;
    Rt().Scenes().SetSource(&source);
    auto& keeper = Rt().CreateObject("keeper").AddComponent<Worker>();
    Rt().Scenes().DontDestroyOnLoad(keeper.Object());
    RoutineHandle h = keeper.StartRoutine(keeper.Ticks(100));
    Rt().Scenes().LoadNow("One");
    Step(3);
    EXPECT_TRUE(h.IsRunning());
    // One tick at the start and one for each of the three steps.
    EXPECT_EQ(keeper.log.size(), 4u);
}

}  // namespace
}  // namespace hf
