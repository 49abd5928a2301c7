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
#include "engine/platform/Window.h"
#include "engine/render/Screenshot.h"

namespace playtest {

constexpr int MaxShots = 300;

/// Whether the walkable ground of the running level breaks between two points.
inline Bot::BlockedFn GroundBlocked(hf::Runtime& runtime) {
    return [&runtime](hf::Vec3 from, hf::Vec3 to) {
        auto* nav = runtime.FindModule<hf::Navigation>();
        hf::NavMeshHit hit;
        return nav && nav->HasMesh() && nav->Raycast(from, to, hit);
    };
}

/// The corners of a walk over the running level's ground.
inline Bot::PathFn GroundPath(hf::Runtime& runtime) {
    return [&runtime](hf::Vec3 from, hf::Vec3 to) {
        auto* nav = runtime.FindModule<hf::Navigation>();
        return nav && nav->HasMesh() ? nav->FindPath(from, to) : std::vector<hf::Vec3>{};
    };
}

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
