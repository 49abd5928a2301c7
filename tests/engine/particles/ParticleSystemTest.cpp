#include "engine/particles/ParticleSystem.h"

#include "engine/assets/AssetStore.h"
#include "support/RuntimeFixture.h"

namespace hf {
namespace {

// Particles without a renderer: they simulate and end on time all the same.
class ParticleSystemTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        _assets = std::make_unique<AssetStore>(Rt(), test::SourceAssets());
        RegisterParticleComponents(_assets->Components());
        AddParticleModule(Rt());
    }
    void TearDown() override {
        // Templates held by the store are objects of the runtime: they go first.
        _runtime->Scenes().SetSource(nullptr);
        _assets.reset();
        RuntimeTest::TearDown();
    }
    /// A system read from a component description, as a file would give it.
    ParticleSystem& Make(const std::string& json, SceneObject* parent = nullptr) {
        auto doc = DataDocument::Parse(json);
        struct Context : LoadContext {
            AssetStore* store;
            AssetStore& Store() override { return *store; }
            SceneObject* CurrentObject() override { return nullptr; }
            void DeferReference(const std::string&, const std::string&, void*, RefSetter) override {}
            void DeferAction(const std::string&, const std::string&, ActionSetter) override {}
        } context;
        context.store = _assets.get();
        auto& obj = Rt().CreateObject("Effect", parent);
        obj.SetActive(false);
        auto& ps = obj.AddComponent<ParticleSystem>();
        Fields f;
        ps.Describe(f);
        ReadDescribed(f, doc->RootNode(), context, false);
        obj.SetActive(true);
        return ps;
    }
    /// Steps whole frames of 1/60 s until `seconds` have passed.
    void Run(double seconds) { Step(static_cast<int>(seconds * 60 + 0.5)); }

    std::unique_ptr<AssetStore> _assets;
};

TEST_F(ParticleSystemTest, BurstsEmitTheirCountsAtTheirTimes) {
    auto& ps = Make(R"({ "duration": 1, "startLifetime": 5, "bursts": [ { "time": 0, "count": 10 },
                         { "time": 0.5, "count": 4, "countMax": 6 } ] })");
    Step();
    EXPECT_EQ(ps.ParticleCount(), 10);
    Run(0.4);
    EXPECT_EQ(ps.ParticleCount(), 10);
    Run(0.2);
    EXPECT_GE(ps.ParticleCount(), 14);
    EXPECT_LE(ps.ParticleCount(), 16);
}

TEST_F(ParticleSystemTest, OnceEndsOnTimeAndALoopRepeatsItsBursts) {
    struct Case {
        bool looping;
        int countAfterThreeCycles;
        bool aliveAfter;
    };
    for (Case c : {Case{false, 5, false}, Case{true, 15, true}}) {
        auto& ps = Make(std::string(R"({ "duration": 0.5, "startLifetime": 10, "bursts": [ { "count": 5 } ],
                                         "looping": )") +
                        (c.looping ? "true" : "false") + " }");
        Run(1.4);  // cycles begin at 0, 0.5 and 1
        EXPECT_EQ(ps.ParticleCount(), c.countAfterThreeCycles) << "looping " << c.looping;
        EXPECT_EQ(ps.IsPlaying(), c.looping);
        EXPECT_TRUE(ps.IsAlive());  // the particles still live
        ps.Clear();
        Step();
        EXPECT_EQ(ps.IsAlive(), c.aliveAfter);
        ps.Object().Destroy();
    }
}

TEST_F(ParticleSystemTest, RateOverTimeEmitsEvenly) {
    auto& ps = Make(R"({ "duration": 1, "startLifetime": 5, "rateOverTime": 30 })");
    Run(1.0);
    EXPECT_NEAR(ps.ParticleCount(), 30, 1);
}

TEST_F(ParticleSystemTest, StopLetsParticlesFadeThenRaisesTheStopActionOnce) {
    auto& ps = Make(R"({ "duration": 1, "looping": true, "startLifetime": 0.5, "rateOverTime": 40,
                         "stopAction": "Callback" })");
    int stops = 0;
    ps.Stopped.Connect([&](ParticleSystem& s) {
        EXPECT_EQ(&s, &ps);
        ++stops;
    });
    Run(1.0);
    ps.Stop();
    int live = ps.ParticleCount();
    EXPECT_GT(live, 10);
    Step();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_GT(ps.ParticleCount(), 0);  // fading, not cleared
    EXPECT_LE(ps.ParticleCount(), live);
    EXPECT_EQ(stops, 0);
    Run(0.6);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_EQ(stops, 1);
    Run(1.0);
    ps.Stop();  // stopping a stopped system changes nothing
    Step();
    EXPECT_EQ(stops, 1);
    // Stopping with a clear ends at once; the stop action follows in the same frame's update.
    ps.Play();
    Run(0.2);
    ps.Stop(true, false);
    EXPECT_EQ(ps.ParticleCount(), 0);
    Step();
    EXPECT_EQ(stops, 2);
}

TEST_F(ParticleSystemTest, StopActionsSwitchOffOrDestroyTheObject) {
    auto& off = Make(
        R"({ "duration": 0.2, "startLifetime": 0.2, "bursts": [ { "count": 3 } ], "stopAction": "Disable" })");
    auto& gone = Make(
        R"({ "duration": 0.2, "startLifetime": 0.2, "bursts": [ { "count": 3 } ], "stopAction": "Destroy" })");
    Ref<SceneObject> goneObject(&gone.Object());
    Run(0.3);
    EXPECT_FALSE(off.Object().ActiveSelf());
    EXPECT_FALSE(goneObject);
    // Shown again, it plays again.
    off.Object().SetActive(true);
    Step();
    EXPECT_EQ(off.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, SwitchingSystemsOffAndOnInAnyOrderStepsExactlyThoseThatAreOn) {
    std::vector<ParticleSystem*> systems;
    for (int i = 0; i < 4; ++i)
        systems.push_back(&Make(R"({ "duration": 100, "startLifetime": 100, "rateOverTime": 10 })"));
    std::vector<double> expected(systems.size(), 0);
    // Each row switches some systems, then steps a frame.
    struct Switch {
        int index;
        bool on;
    };
    std::vector<std::vector<Switch>> rows = {
        {},           {{0, false}}, {{2, false}}, {{0, true}, {1, false}, {3, false}}, {{2, true}, {1, true}},
        {{0, false}},
    };
    for (size_t row = 0; row < rows.size(); ++row) {
        SCOPED_TRACE(row);
        for (auto [index, on] : rows[row]) {
            systems[static_cast<size_t>(index)]->Object().SetActive(on);
            if (on) expected[static_cast<size_t>(index)] = 0;  // plays afresh
        }
        Step();
        size_t on = 0;
        for (size_t i = 0; i < systems.size(); ++i) {
            if (!systems[i]->Object().ActiveSelf()) continue;
            ++on;
            expected[i] += 1.0 / 60.0;
            EXPECT_NEAR(systems[i]->Time(), expected[i], 1e-5) << "system " << i;
        }
        EXPECT_EQ(Rt().Module<ParticleModule>().SystemCount(), on);
    }
}

TEST_F(ParticleSystemTest, UnscaledTimePlaysWhileTheGameStandsStill) {
    const char* effect =
        R"({ "duration": 0.5, "startLifetime": 0.4, "bursts": [ { "count": 8 } ], "useUnscaledTime": %s })";
    char scaledText[200], unscaledText[200];
    std::snprintf(scaledText, sizeof(scaledText), effect, "false");
    std::snprintf(unscaledText, sizeof(unscaledText), effect, "true");
    Rt().SetTimeScale(0);
    auto& scaled = Make(scaledText);
    auto& unscaled = Make(unscaledText);
    Step();
    EXPECT_EQ(scaled.ParticleCount(), 0);
    EXPECT_EQ(unscaled.ParticleCount(), 8);
    Run(1.0);
    EXPECT_FALSE(unscaled.IsAlive());
    EXPECT_TRUE(scaled.IsAlive());  // still waiting for time to run
    EXPECT_FLOAT_EQ(scaled.Time(), 0.f);
}

TEST_F(ParticleSystemTest, SimulationSpeedRunsTheSystemFaster) {
    auto& normal = Make(R"({ "duration": 1, "startLifetime": 1, "bursts": [ { "count": 2 } ] })");
    auto& fast = Make(R"({ "duration": 1, "startLifetime": 1, "bursts": [ { "count": 2 } ] })");
    fast.SetSimulationSpeed(2);
    Run(0.6);
    EXPECT_FALSE(fast.IsAlive());
    EXPECT_TRUE(normal.IsAlive());
    Run(0.5);
    EXPECT_FALSE(normal.IsAlive());
}

TEST_F(ParticleSystemTest, PlayAndStopReachChildren) {
    auto& parent =
        Make(R"({ "playOnAwake": false, "duration": 1, "startLifetime": 3, "bursts": [ { "count": 2 } ] })");
    auto& child =
        Make(R"({ "playOnAwake": false, "duration": 1, "startLifetime": 3, "bursts": [ { "count": 3 } ] })",
             &parent.Object());
    Step();
    EXPECT_FALSE(parent.IsAlive());
    parent.Play(false);
    Step();
    EXPECT_EQ(child.ParticleCount(), 0);
    parent.Stop(false, false);
    parent.Play(true);
    Step();
    EXPECT_EQ(parent.ParticleCount(), 2);
    EXPECT_EQ(child.ParticleCount(), 3);
    parent.Stop(true, false);
    EXPECT_FALSE(parent.IsAlive(true));
}

TEST_F(ParticleSystemTest, ParticlesMoveFadeAndShrinkOverTheirLife) {
    auto& ps = Make(R"({ "duration": 1, "startLifetime": 1, "startSpeed": 3, "startSize": 0.5, "gravity": 1,
                         "shape": "Circle", "radius": 0, "bursts": [ { "count": 1 } ],
                         "sizeOverLifetime": [[0, 1], [1, 0]],
                         "colorOverLifetime": [ { "time": 0, "color": "#FFFFFFFF" }, { "time": 1, "color": "#FFFFFF00" } ] })");
    Step();
    Run(0.5);
    ASSERT_EQ(ps.ParticleCount(), 1);
    const Particle& p = ps.Particles()[0];
    EXPECT_NEAR(glm::length(Vec2(p.position.x, p.position.z)), 3 * 0.5f, 0.1f);  // flat, outward
    EXPECT_LT(p.position.y, -0.5f);                                              // falling
    EXPECT_NEAR(ps.CurrentSize(p), 0.25f, 0.03f);
    EXPECT_NEAR(ps.CurrentColor(p).a, 0.5f, 0.03f);
}

}  // namespace
}  // namespace hf
