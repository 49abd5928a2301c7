/*
 * Checks two things that work through a CoroutineRunner: the loader that swaps scenes and the
 * meter that averages the frame rate. Frames are stepped in chosen numbers and lengths, so the
 * frame of a callback and the expected average can be worked out in advance. The scene source
 * builds a single root object per scene, which is enough to tell whether the scene was there.
 */
#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "game/flow/SceneLoader.h"
#include "support/RuntimeFixture.h"

namespace hive {
namespace {

struct NamedScenes : hf::ISceneSource {
    void Prepare(const std::string&) override {}
    // Loading "Arena" leaves a root named "ArenaRoot", which the callback looks for.
    void Populate(const std::string& name, hf::Scene& scene) override { scene.CreateObject(name + "Root"); }
};

class SceneLoaderTest : public hf::test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        Rt().Scenes().SetSource(&_scenes);
        _runner = &Rt().CreateObject("Runner").AddComponent<CoroutineRunner>();
    }
    NamedScenes _scenes;
    CoroutineRunner* _runner = nullptr;
};

TEST_F(SceneLoaderTest, ReportsProgressAndCallsBackOneFrameAfterTheSceneIsActive) {
    SceneLoader loader(*_runner, Rt());
    std::vector<float> reports;
    loader.LoadingProgressChanged.Connect([&](float p) { reports.push_back(p); });
    long calledAt = -1;
    bool sceneWasThere = false;
    long activeAt = -1;
    Rt().Scenes().SceneLoaded.Connect([&](hf::Scene&) { activeAt = Rt().GetTime().frameCount; });
    loader.Load("Arena", [&] {
        calledAt = Rt().GetTime().frameCount;
        sceneWasThere = Rt().Scenes().Active().FindRoot("ArenaRoot") != nullptr;
    });
    Step(10);
    ASSERT_FALSE(reports.empty());
    EXPECT_FLOAT_EQ(reports.back(), 1.0f);
    // Every report but the last lies from 0.1 up to, but not including, 1.
    for (size_t i = 0; i + 1 < reports.size(); ++i) {
        EXPECT_GE(reports[i], 0.1f);
        EXPECT_LT(reports[i], 1.0f);
    }
    EXPECT_TRUE(sceneWasThere);
    EXPECT_EQ(Rt().Scenes().Active().Name(), "Arena");
    // Frame numbers are compared, so a callback in the same frame as the activation fails as well
    // as one two frames late.
    EXPECT_EQ(calledAt, activeAt + 1);
    // The runner survived the load it caused.
    EXPECT_NE(Rt().Scenes().Persistent().FindRoot("Runner"), nullptr);
}

}  // namespace
}  // namespace hive

#include "game/flow/FPSMeter.h"
#include "game/profile/PersistenceProgressService.h"

namespace hive {
namespace {

class FPSMeterTest : public hf::test::RuntimeTest {};

TEST_F(FPSMeterTest, SamplesGameTimeAndKeepsElevenSamples) {
    auto& runner = Rt().CreateObject("Runner").AddComponent<CoroutineRunner>();
    PersistenceProgressService progress;
    progress.SetAnalyticsData(std::make_unique<AnalyticsData>("user"));
    FPSMeter meter(runner, progress, Rt());
    meter.Begin();
    Step(31, 1.0 / 30.0);  // one sample at 30 frames a second
    EXPECT_NEAR(progress.GetAnalyticsData()->CurrentSession.FPS, 30, 0.5);
    Rt().SetTimeScale(0);
    Step(120, 1.0 / 60.0);  // no samples while the time stands still
    EXPECT_NEAR(meter.AverageFPS(), 30, 0.5);
    Rt().SetTimeScale(1);
    // 40 frames of 0.25 s are 10 s, so a sample falls every half second. Twenty are more than the
    // eleven kept, which pushes out the sample of 30.
    Step(40, 0.25);  // twenty samples at 4 frames a second fill the queue
    EXPECT_NEAR(meter.AverageFPS(), 4, 1e-4);
    Step(20, 0.125);  // five samples at 8: the queue holds them and six older ones
    // Six samples of 4 and five of 8 sum to 64, and 64 / 11 is about 5.82.
    EXPECT_NEAR(meter.AverageFPS(), (6 * 4.0 + 5 * 8.0) / 11, 1e-4);
}

}  // namespace
}  // namespace hive
