#pragma once
// What every run of the tool needs: the first logged error, a new player's data folder, numbered
// pictures of the offscreen window, and the ground as the bot's legs know it.
#include <cstdlib>
#include <filesystem>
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
