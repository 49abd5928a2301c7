#pragma once
// What every run of the tool needs: the first logged error, a new player's data folder, the game brought
// up, played a frame at a time and torn down, numbered pictures of the offscreen window, and the ground as
// the bot's legs know it.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <fmt/core.h>

#include "Bot.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/navigation/Navigation.h"
#include "engine/platform/TestPlatform.h"
#include "engine/platform/Window.h"
#include "engine/render/Screenshot.h"
#include "game/GameApp.h"

namespace playtest {

using Clock = std::chrono::steady_clock;

/// Wall-clock milliseconds since `start`, for the figures that runs report.
inline double MillisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

constexpr int MaxShots = 300;

/// SIGTERM and SIGINT ask the tool to stop: each run ends at its next frame, tears its game down, removes
/// its data folder and reports.
void ListenForStop();
bool StopRequested();
/// The signal that asked, or 0.
int StopSignal();
inline constexpr const char* StoppedReason = "stopped by a signal";

/// The first error that the log receives while it lives.
class ErrorCatcher {
public:
    ErrorCatcher() {
        _id = hf::Log::AddListener([this](hf::LogLevel level, std::string_view message) {
            if (level == hf::LogLevel::Error && _first.empty()) _first = message;
        });
    }
    ~ErrorCatcher() { hf::Log::RemoveListener(_id); }
    ErrorCatcher(const ErrorCatcher&) = delete;
    ErrorCatcher& operator=(const ErrorCatcher&) = delete;
    const std::string& First() const { return _first; }

private:
    int _id;
    std::string _first;
};

/// A new player's data folder, removed afterwards.
class DataFolder {
public:
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hivefall-playtest-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw hf::PlatformError("cannot make a data folder under " + pattern);
        _path = pattern;
    }
    ~DataFolder() {
        std::error_code ec;
        std::filesystem::remove_all(_path, ec);
    }
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

/// How every run brings the game up: a new player's data in `data`, the run's seed, and a clock that moves
/// only when the run steps it (given back in `clock`); without a window when `headless`.
hive::GameLaunchOptions PlaytestLaunch(const DataFolder& data, uint64_t seed, bool headless,
                                       hf::TestPlatform*& clock);

/// Plays a launched game a frame at a time, as every mode does: the run's clock and the game move on
/// together, and the window shows each frame.
class FrameRunner {
public:
    FrameRunner(hive::GameLaunch& game, hf::TestPlatform& clock, const ErrorCatcher& errors)
        : _game(game), _clock(clock), _errors(errors) {}
    FrameRunner(const FrameRunner&) = delete;
    FrameRunner& operator=(const FrameRunner&) = delete;

    hive::GameLaunch& Game() const { return _game; }
    hf::TestPlatform& Clock() const { return _clock; }

    /// Why the run must end before its next frame: the first logged error, or a signal that asked to stop.
    std::optional<std::string> Halt() const;
    /// Plays one frame of `seconds`; `drawn` looks at the frame once it is drawn, before the window shows
    /// it. False once the game has asked to quit.
    bool Step(double seconds, const std::function<void()>& drawn = {});

private:
    hive::GameLaunch& _game;
    hf::TestPlatform& _clock;
    const ErrorCatcher& _errors;
};

/// How a run's game is brought up.
struct GameShape {
    uint64_t seed = 1;
    /// Drawn into a window that no display shows; without a window otherwise.
    bool drawn = false;
    /// The folder for pictures, made when named.
    std::filesystem::path shots;
    /// The window's size when drawn; the game's own when zero.
    int width = 0, height = 0;
};

/// What ended a run badly: an error thrown out of it, or else the first error logged while it ran.
struct RunFailure {
    bool thrown = false;
    std::string reason;
};

/// Every run's frame: brings the game up on a new player's data, lets `play` play it, tears it down and
/// removes the data; what went wrong, if anything did.
std::optional<RunFailure> RunGame(const GameShape& shape, const ErrorCatcher& errors,
                                  const std::function<void(FrameRunner&)>& play);

/// Saves numbered pictures of the offscreen window.
class ShotTaker {
public:
    ShotTaker(std::filesystem::path folder, hf::Window* window)
        : _folder(std::move(folder)), _window(window) {}
    bool Enabled() const { return _window != nullptr; }
    void Take(const std::string& label) {
        if (!_window || _count >= MaxShots) return;
        hf::ScreenMetrics m = _window->Metrics();
        hf::Picture p = hf::ReadScreen(m.pixelWidth, m.pixelHeight);
        hf::SavePng(p, _folder / fmt::format("{:03}-{}.png", ++_count, label));
    }
    int Count() const { return _count; }

private:
    std::filesystem::path _folder;
    hf::Window* _window;
    int _count = 0;
};

}  // namespace playtest
