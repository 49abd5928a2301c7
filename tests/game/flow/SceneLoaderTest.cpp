#include <gtest/gtest.h>

#include "engine/scene/Runtime.h"
#include "game/flow/SceneLoader.h"
#include "support/RuntimeFixture.h"

namespace hive {
namespace {

struct NamedScenes : hf::ISceneSource {
    void Prepare(const std::string&) override {}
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
    for (size_t i = 0; i + 1 < reports.size(); ++i) {
        EXPECT_GE(reports[i], 0.1f);
        EXPECT_LT(reports[i], 1.0f);
    }
    EXPECT_TRUE(sceneWasThere);
    EXPECT_EQ(Rt().Scenes().Active().Name(), "Arena");
    EXPECT_EQ(calledAt, activeAt + 1);
    // The runner survived the load it caused.
    EXPECT_NE(Rt().Scenes().Persistent().FindRoot("Runner"), nullptr);
}

}  // namespace
}  // namespace hive
