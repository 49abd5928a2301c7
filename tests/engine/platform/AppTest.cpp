/*
 * Drives the application loop turn by turn and checks when frames, pause and quit events and HTTP
 * answers reach the game. The app shares the fixture's TestPlatform with the runtime, so frame
 * times can be checked to a microsecond. A probe component in the same runtime records what the
 * turns passed on.
 */
#include "engine/platform/App.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <thread>

#include "engine/platform/HttpClient.h"
#include "engine/platform/TestPlatform.h"
#include "support/LoopbackServer.h"
#include "support/RuntimeFixture.h"

namespace hf {
namespace {

// The number of frames shows whether a turn ran one; pause, resume and quit share one list so that
// their order shows.
struct LoopProbe : Component {
    std::vector<float> frames;
    std::vector<std::string> events;
    void OnFrame() override { frames.push_back(Object().GetRuntime().GetTime().unscaledDeltaTime); }
    void OnApplicationPause(bool paused) override { events.push_back(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { events.push_back("quit"); }
};

class AppTest : public test::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        platform = &static_cast<TestPlatform&>(
            Rt().AddModule<IPlatform>(std::make_unique<TestPlatform>(), module_order::Platform));
        probe = &Rt().CreateObject("probe").AddComponent<LoopProbe>();
    }

    TestPlatform* platform = nullptr;
    LoopProbe* probe = nullptr;
};

TEST_F(AppTest, FramesArePacedAndTheFirstAfterAResumeCarriesTheWholeGap) {
    auto app = std::make_unique<App>(Rt(), *platform, AppOptions{.headless = true});
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(app->RunOnce());
    ASSERT_EQ(probe->frames.size(), 3u);
    for (float dt : probe->frames) EXPECT_NEAR(dt, 1.0 / 60, 1e-6);

    app->Minimise();
    // Twenty turns make up the two seconds, so a minimised turn takes 0.1 s of the platform's time
    // and runs no frame.
    for (int i = 0; i < 20; ++i) ASSERT_TRUE(app->RunOnce());  // two seconds minimised
    EXPECT_EQ(probe->frames.size(), 3u);
    app->Restore();
    ASSERT_TRUE(app->RunOnce());
    ASSERT_EQ(probe->frames.size(), 4u);
    EXPECT_NEAR(probe->frames.back(), 1.0 / 60 + 2.0, 1e-6);
    EXPECT_EQ(probe->events, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(AppTest, RequestsFinishWhileTheApplicationIsPaused) {
    test::LoopbackServer server;
    auto& http = Rt().AddModule(std::make_unique<HttpClient>(), module_order::Platform);
    auto app = std::make_unique<App>(Rt(), *platform, AppOptions{.headless = true});
    ASSERT_TRUE(app->RunOnce());
    app->Minimise();
    // Zero means no answer yet. A transport error reports 0 too, so a failed request runs into the
    // five-second limit and fails the check below.
    int status = 0;
    http.Post(server.Url("/echo"), "paused", {},
              [&](int s, const std::string&, const std::string&) { status = s; });
    auto start = std::chrono::steady_clock::now();
    while (status == 0 && std::chrono::steady_clock::now() - start < std::chrono::seconds(5)) {
        ASSERT_TRUE(app->RunOnce());
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_EQ(status, 200);
    EXPECT_EQ(probe->frames.size(), 1u);
}

TEST_F(AppTest, ATerminationSignalOrTheGameItselfEndsTheLoopCleanly) {
    {
        auto app = std::make_unique<App>(Rt(), *platform, AppOptions{.headless = true});
        ASSERT_TRUE(app->RunOnce());
        // The app must exist by now, as SIGTERM by default ends the process. The turn that sees
        // the signal runs no frame, and the one after it sends no second quit.
        std::raise(SIGTERM);
        EXPECT_FALSE(app->RunOnce());
        EXPECT_FALSE(app->RunOnce());
        EXPECT_TRUE(Rt().QuitRequested());
        EXPECT_EQ(probe->events, std::vector<std::string>{"quit"});
        EXPECT_EQ(probe->frames.size(), 1u);
    }
    Restart();
    // The fixture's platform and probe came from the runtime before Restart(), so this part has
    // its own clock, declared before the app to outlive it.
    TestPlatform clock;
    App app(Rt(), clock, AppOptions{.headless = true});
    ASSERT_TRUE(app.RunOnce());
    Rt().Quit();
    EXPECT_FALSE(app.RunOnce());
}

}  // namespace
}  // namespace hf
