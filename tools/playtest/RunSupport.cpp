#include "RunSupport.h"

#include <csignal>

#include "engine/platform/App.h"
#include "engine/platform/TestPlatform.h"

namespace playtest {

namespace {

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

int StopSignal() {
    return static_cast<int>(stopSignal);
}

hive::GameLaunchOptions PlaytestLaunch(const DataFolder& data, uint64_t seed, bool headless,
                                       hf::TestPlatform*& clock) {
    auto platform = std::make_unique<hf::TestPlatform>();
    clock = platform.get();
    hive::GameLaunchOptions launch;
    launch.dataFolder = data.Path();
    launch.seed = seed;
    launch.randomSeed = false;
    launch.platform = std::move(platform);
    launch.app.headless = headless;
    return launch;
}

}  // namespace playtest
