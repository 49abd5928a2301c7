/*
 * Plays particle systems described in JSON and checks how many particles live, when systems end
 * and how single particles move, shrink and fade. Make() reads a description into a component on a
 * fresh object, and the tests then step frames with Step() or Run() and look at counts, times and
 * particles. Nothing is emitted until a frame is stepped, so tests can still change a system after
 * making it. The last test compares particles with recorded figures, which depend on the seed and
 * on the order in which systems are made and stepped.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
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
        // The least context that reading a description needs: it hands out the store, names no
        // current object and drops deferred references and actions, so descriptions that rely on
        // those have no effect here.
        struct Context : LoadContext {
            AssetStore* store;
            AssetStore& Store() override { return *store; }
            SceneObject* CurrentObject() override { return nullptr; }
            void DeferReference(const std::string&, const std::string&, void*, RefSetter) override {}
            void DeferAction(const std::string&, const std::string&, ActionSetter) override {}
        } context;
        context.store = _assets.get();
        auto& obj = Rt().CreateObject("Effect", parent);
        // The object is off while the component is added and described. Switching it on afterwards
        // lets the system start playing with the values from the text rather than with its
        // defaults.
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
    // The life of 5 s outlasts the test, so the count is the sum of what was emitted: 10, then
    // between 10 + 4 and 10 + 6.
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
    // Each cycle adds five particles that live 10 s, so a single cycle leaves 5 and three cycles
    // leave 15.
    for (Case c : {Case{false, 5, false}, Case{true, 15, true}}) {
        auto& ps = Make(std::string(R"({ "duration": 0.5, "startLifetime": 10, "bursts": [ { "count": 5 } ],
                                         "looping": )") +
                        (c.looping ? "true" : "false") + " }");
        Run(1.4);  // cycles begin at 0, 0.5 and 1
        EXPECT_EQ(ps.ParticleCount(), c.countAfterThreeCycles) << "looping " << c.looping;
        EXPECT_EQ(ps.IsPlaying(), c.looping);
        EXPECT_TRUE(ps.IsAlive());  // the particles still live
        // With the particles gone, only a system that still plays counts as alive.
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
    // 0.6 s outlasts the youngest particle's 0.5 s, and the callback waits for the last of them.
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
    // With false as the second argument the particles are removed too, rather than left to fade.
    // Playing again has made the stop action due once more, hence the second call.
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
    // The object is destroyed below, after which `gone` refers to nothing. Its end is therefore
    // read through a Ref, taken while the object still lives.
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
    // The rows build on one another: after each in turn 4, 3, 2, 1, 3 and 2 systems are on.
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
            // A system that was skipped would lag by 1/60 and one stepped twice would lead by as
            // much, both far beyond the tolerance. The duration of 100 keeps the time from
            // wrapping round.
            EXPECT_NEAR(systems[i]->Time(), expected[i], 1e-5) << "system " << i;
        }
        EXPECT_EQ(Rt().Module<ParticleModule>().SystemCount(), on);
    }
}

TEST_F(ParticleSystemTest, UnscaledTimePlaysWhileTheGameStandsStill) {
    // The text serves as a printf format, so its only percent sign must be the one that takes true
    // or false.
    const char* effect =
        R"({ "duration": 0.5, "startLifetime": 0.4, "bursts": [ { "count": 8 } ], "useUnscaledTime": %s })";
    char scaledText[200], unscaledText[200];
    std::snprintf(scaledText, sizeof(scaledText), effect, "false");
    std::snprintf(unscaledText, sizeof(unscaledText), effect, "true");
    Rt().SetTimeScale(0);
    auto& scaled = Make(scaledText);
    auto& unscaled = Make(unscaledText);
    Step();
    // With a time scale of 0 the scaled system does not even fire its burst at time 0, while the
    // unscaled one does.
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
    // At twice the speed the duration and the particles' lives of 1 s both pass in 0.5 s, before
    // the check at 0.6 s. The normal system is checked again at 1.1 s.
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
    // Clears the parent alone, so that the next Play() starts it afresh and leaves 2 particles,
    // not 4.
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
    // The first frame emits the particle at age 0; the 30 frames after it bring it to half its
    // life.
    Step();
    Run(0.5);
    ASSERT_EQ(ps.ParticleCount(), 1);
    // With radius 0 the particle starts at the centre, so its flat distance is speed times age, 3
    // * 0.5 = 1.5. Halfway through its life the size is 0.5 * 0.5 = 0.25 and alpha 0.5.
    const Particle& p = ps.Particles()[0];
    EXPECT_NEAR(glm::length(Vec2(p.position.x, p.position.z)), 3 * 0.5f, 0.1f);  // flat, outward
    EXPECT_LT(p.position.y, -0.5f);                                              // falling
    EXPECT_NEAR(ps.CurrentSize(p), 0.25f, 0.03f);
    EXPECT_NEAR(ps.CurrentColor(p).a, 0.5f, 0.03f);
}

TEST_F(ParticleSystemTest, AParticleEndsTheMomentItsLifeIsUsedUp) {
    // Quarters of a second are exact in binary, so the age reaches 0.5 without rounding and the
    // test pins the boundary: an age equal to the lifetime is over.
    auto& ps = Make(R"({ "duration": 1, "startLifetime": 0.5, "bursts": [ { "count": 3 } ] })");
    Step(1, 0.25);  // emits; the new particles have not aged yet
    ASSERT_EQ(ps.ParticleCount(), 3);
    Step(1, 0.25);
    EXPECT_EQ(ps.ParticleCount(), 3);
    Step(1, 0.25);  // age 0.5 of 0.5: over
    EXPECT_EQ(ps.ParticleCount(), 0);
}

TEST_F(ParticleSystemTest, MaxParticlesCapsBurstsAndStreams) {
    struct Case {
        const char* effect;
        double seconds;
        int expected;
    };
    // In turn: one burst larger than the cap, a second burst with room for only 10 of its 20, a
    // stream held at 7, and a cap of 0 that lets nothing out. Lives of 10 s keep deaths from
    // making room.
    for (Case c : {
             Case{R"({ "startLifetime": 10, "maxParticles": 30, "bursts": [ { "count": 50 } ] })", 0.1, 30},
             Case{R"({ "startLifetime": 10, "maxParticles": 30,
                       "bursts": [ { "count": 20 }, { "time": 0.5, "count": 20 } ] })",
                  0.7, 30},
             Case{R"({ "duration": 5, "startLifetime": 10, "maxParticles": 7, "rateOverTime": 60 })", 1, 7},
             Case{R"({ "startLifetime": 10, "maxParticles": 0, "bursts": [ { "count": 5 } ] })", 0.1, 0},
         }) {
        auto& ps = Make(c.effect);
        Run(c.seconds);
        EXPECT_EQ(ps.ParticleCount(), c.expected) << c.effect;
        ps.Object().Destroy();
    }
}

TEST_F(ParticleSystemTest, EveryBurstFiresOnceACycleHoweverMany) {
    // Seventy bursts of one particle, one each 1/100 s: more than fit one word of flags.
    std::string bursts;
    // The times run from 0 to 0.69 s, so by 1 s a cycle has fired all of them. The comma goes
    // before each entry but the first, as JSON allows none after the last.
    for (int i = 0; i < 70; ++i)
        bursts +=
            (i ? ", " : "") + std::string(R"({ "time": )") + std::to_string(i * 0.01) + R"(, "count": 1 })";
    auto& once =
        Make(R"({ "duration": 1, "startLifetime": 10, "maxParticles": 500, "bursts": [ )" + bursts + " ] }");
    auto& loop =
        Make(R"({ "duration": 1, "looping": true, "startLifetime": 10, "maxParticles": 500, "bursts": [ )" +
             bursts + " ] }");
    Run(0.5);
    // The bursts at 0 to 0.5 s: the last one lands on the end of the last step.
    EXPECT_EQ(once.ParticleCount(), 51);
    Run(0.5);
    EXPECT_EQ(once.ParticleCount(), 70);
    // At 1 s the loop has not yet fired the first burst of its second cycle, or this would be 71.
    EXPECT_EQ(loop.ParticleCount(), 70);
    Run(1.0);
    EXPECT_EQ(once.ParticleCount(), 70);
    EXPECT_EQ(loop.ParticleCount(), 140);
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles) {
    // Figures recorded from this seed: any change to the draws, their order or the motion shows here.
    const char* effects[] = {
        R"({ "duration": 0.1, "startLifetime": [0.15, 0.3], "startSpeed": [2.5, 5.5], "startSize": [0.08, 0.15],
             "startColor": "#FFB347", "startColorMax": "#FFF0A0", "shape": "Hemisphere", "radius": 0.05,
             "gravity": 0.6, "drag": 2, "maxParticles": 30, "bursts": [{ "time": 0, "count": 8, "countMax": 12 }],
             "sizeOverLifetime": [[0, 1], [1, 0.1]],
             "colorOverLifetime": [{ "time": 0, "color": "#FFFFFF" }, { "time": 1, "color": "#FF5A1F00" }] })",
        R"({ "duration": 1, "looping": true, "startLifetime": [0.1, 0.4], "startSpeed": [1, 2],
             "startSize": [0.2, 0.4], "shape": "Cone", "angle": 30, "radius": 0.2, "worldSpace": true,
             "gravity": -0.2, "rateOverTime": 60, "maxParticles": 12 })",
    };
    struct Expected {
        // Place in Particles() at that moment, not an identity: the particle with lifetime
        // 0.222797334 is at 4 in the first moment and at 3 in the second, as one before it has
        // died.
        int index;
        Vec3 position, velocity;
        float age, lifetime, size;
        // Colour and size are the current ones, not the start values. The first particle recorded
        // has used 0.0833 / 0.2327 = 0.358 of its life, so its alpha is 1 - 0.358 = 0.642.
        Color color;
    };
    struct Moment {
        // Frames since the moment before, so the second moment comes after 6 + 8 = 14 frames. The
        // ages in the first system's burst are 5/60 and 13/60, one frame less, because a particle
        // does not age in the frame that emits it.
        int frames;
        int count[2];
        std::vector<Expected> particles[2];
    };
    const Moment moments[] = {
        {6,
         {9, 6},
         {{{0,
            {0.113335304f, -0.0129427742f, -0.392418087f},
            {1.09524643f, -0.330225587f, -3.84069157f},
            0.0833333358f,
            0.232677549f,
            0.063595973f,
            {1, 0.718267739f, 0.42380482f, 0.641850591f}},
           {4,
            {0.0584483594f, 0.133774728f, 0.238564551f},
            {0.510525465f, 1.04105294f, 2.31649137f},
            0.0833333358f,
            0.222797334f,
            0.0605236031f,
            {1, 0.657469392f, 0.349018067f, 0.625967979f}},
           {8,
            {-0.00603872817f, 0.144790098f, -0.232918695f},
            {-0.0962276906f, 1.2804389f, -2.30316806f},
            0.0833333358f,
            0.20857133f,
            0.0589542463f,
            {1, 0.554039299f, 0.223563656f, 0.600456417f}}},
          {{0,
            {1.20411456f, 2.08406162f, 2.85878062f},
            {1.39884388f, -0.0267425179f, 0.0201460198f},
            0.0833333358f,
            0.108319409f,
            0.356554508f,
            {1, 1, 1, 1}},
           {3,
            {1.12558734f, 1.9962275f, 2.819695f},
            {1.62432241f, -0.467017472f, 0.0855535939f},
            0.0333333351f,
            0.387456119f,
            0.375334501f,
            {1, 1, 1, 1}},
           {5,
            {1.05566132f, 2.04217768f, 2.89195633f},
            {1.44232261f, -0.418521404f, 0.24287644f},
            0,
            0.203185663f,
            0.307843745f,
            {1, 1, 1, 1}}}}},
        {8,
         {7, 12},
         {{{0,
            {0.230487347f, -0.0996142849f, -0.815361977f},
            {0.724802434f, -0.877172053f, -2.69721699f},
            0.216666669f,
            0.232677549f,
            0.0151964696f,
            {1, 0.371604085f, 0.112547167f, 0.0688114762f}},
           {3,
            {0.108466446f, 0.204544678f, 0.522549272f},
            {0.278979123f, 0.16836518f, 1.99735379f},
            0.216666669f,
            0.222797334f,
            0.0113831162f,
            {1, 0.321584314f, 0.0757566914f, 0.0275167823f}},
           {6,
            {-0.469255388f, 0.270506501f, 0.033536464f},
            {-1.80948627f, 0.481153429f, 0.311413825f},
            0.216666669f,
            0.220023006f,
            0.00927507319f,
            {1, 0.322869986f, 0.0745908767f, 0.0152544975f}}},
          {{0,
            {1.21946812f, 2.10306239f, 3.09379148f},
            {1.10200667f, 0.418030262f, 0.445470721f},
            0.183333337f,
            0.272977054f,
            0.266183645f,
            {1, 1, 1, 1}},
           {6,
            {1.09880471f, 1.8112123f, 2.9174099f},
            {1.32036483f, -0.755472124f, 0.176105589f},
            0.0833333358f,
            0.200177833f,
            0.293919295f,
            {1, 1, 1, 1}},
           {11,
            {1.05466712f, 2.18144059f, 3.0428884f},
            {1.6513083f, 0.294789672f, 0.707054853f},
            0,
            0.322956473f,
            0.243689418f,
            {1, 1, 1, 1}}}}},
    };
    // Seeding comes before the systems are made and stepped: one draw more or less ahead of them
    // would shift the values that follow.
    Random::Looks().Seed(77);
    std::vector<ParticleSystem*> systems;
    for (const char* effect : effects) {
        auto& ps = Make(effect);
        // Moving and turning the object tells the two spaces apart: the first system's positions
        // stay near its own origin, while those of the world space one lie near (1, 2, 3).
        ps.Object().SetPosition({1, 2, 3});
        ps.Object().SetEulerAngles({20, 70, 10});
        systems.push_back(&ps);
    }
    for (const Moment& m : moments) {
        Step(m.frames);
        for (size_t s = 0; s < systems.size(); ++s) {
            SCOPED_TRACE(testing::Message() << "system " << s << " after " << m.frames << " more frames");
            const ParticleSystem& ps = *systems[s];
            // The count is asserted, not just expected, because the recorded indices are used
            // below without a check of their own.
            ASSERT_EQ(ps.ParticleCount(), m.count[s]);
            for (const Expected& e : m.particles[s]) {
                const Particle& p = ps.Particles()[static_cast<size_t>(e.index)];
                Color c = ps.CurrentColor(p);
                for (int k = 0; k < 3; ++k) {
                    EXPECT_FLOAT_EQ(p.position[k], e.position[k]) << "particle " << e.index;
                    EXPECT_FLOAT_EQ(p.velocity[k], e.velocity[k]) << "particle " << e.index;
                }
                EXPECT_FLOAT_EQ(p.age, e.age);
                EXPECT_FLOAT_EQ(p.lifetime, e.lifetime);
                EXPECT_FLOAT_EQ(ps.CurrentSize(p), e.size);
                EXPECT_FLOAT_EQ(c.r, e.color.r);
                EXPECT_FLOAT_EQ(c.g, e.color.g);
                EXPECT_FLOAT_EQ(c.b, e.color.b);
                EXPECT_FLOAT_EQ(c.a, e.color.a);
            }
        }
    }
}

}  // namespace
}  // namespace hf
