/*
 * Brings a game up on a temporary data folder, hands it to a callback that plays it frame by
 * frame, and reports what ended the run badly. A stop signal only sets a flag, which the run polls
 * through Halt, so the stack unwinds normally and destructors clean up.
 */
#include "RunSupport.h"

#include <csignal>

#include "engine/platform/App.h"
#include "engine/platform/TestPlatform.h"
#include "engine/scene/Runtime.h"

namespace playtest {

namespace {

// The type that a signal handler may write while the rest of the program reads it.
volatile std::sig_atomic_t stopSignal = 0;

extern "C" void OnStopSignal(int signal) {
    stopSignal = signal;
}

}  // namespace

void ListenForStop() {
    struct sigaction sa {};
    sa.sa_handler = &OnStopSignal;
    sigemptyset(&sa.sa_mask);
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);
}

bool StopRequested() {
    // While a game runs its application takes the signal; between games the tool's own handler does.
    if (hf::App::TerminationPending()) stopSignal = SIGTERM;
    return stopSignal != 0;
}

// Shows a signal that the application took only after StopRequested has copied it here, and then
// as SIGTERM.
int StopSignal() {
    return static_cast<int>(stopSignal);
}

hive::GameLaunchOptions PlaytestLaunch(const DataFolder& data, uint64_t seed, bool headless,
                                       hf::TestPlatform*& clock) {
    auto platform = std::make_unique<hf::TestPlatform>();
    // Taken before the move below: ownership passes on but the object stays where it is, so the
    // pointer holds for as long as the platform lives.
    clock = platform.get();
    hive::GameLaunchOptions launch;
    launch.dataFolder = data.Path();
    launch.seed = seed;
    launch.randomSeed = false;
    launch.platform = std::move(platform);
    launch.app.headless = headless;
    return launch;
}

std::optional<std::string> FrameRunner::Halt() const {
    if (!_errors.First().empty()) return "logged error: " + _errors.First();
    if (StopRequested()) return std::string(StoppedReason);
    return std::nullopt;
}

bool FrameRunner::Step(double seconds, const std::function<void()>& drawn) {
    _clock.Advance(seconds);
    _game.Rt().Step(seconds);
    if (drawn) drawn();
    if (hf::Window* window = _game.GetApp().GetWindow()) window->Swap();
    return !_game.Rt().QuitRequested();
}

std::optional<RunFailure> RunGame(const GameShape& shape, const ErrorCatcher& errors,
                                  const std::function<void(FrameRunner&)>& play) {
    try {
        // Must come before the launch, since SDL reads the variable when its video starts.
        if (shape.drawn) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        if (!shape.shots.empty()) std::filesystem::create_directories(shape.shots);
        DataFolder data;
        hf::TestPlatform* clock = nullptr;
        hive::GameLaunchOptions launch = PlaytestLaunch(data, shape.seed, !shape.drawn, clock);
        if (shape.width > 0 && shape.height > 0) {
            launch.app.window.width = shape.width;
            launch.app.window.height = shape.height;
        }
        {
            // The inner block destroys the game while the data folder still exists, and before the
            // check below, so that errors logged during teardown fail the run too.
            hive::GameLaunch game(std::move(launch));
            game.LoadFirstScene();
            FrameRunner frames(game, *clock, errors);
            play(frames);
            game.Finish();
        }
        if (!errors.First().empty()) return RunFailure{false, "logged error: " + errors.First()};
    } catch (const std::exception& e) {
        // Whatever breaks once a signal has asked the run to stop (a walk cut off before the game was up)
        // comes of the stop.
        return RunFailure{true, StopRequested() ? StoppedReason : e.what()};
    }
    return std::nullopt;
}

}  // namespace playtest
