/*
 * Sends each message to the console, to the log file if one is open, and then to the listeners.
 * All of them hang off one shared state, and the console logger is made by the first message. Only
 * the console is filtered by level.
 */
#include "engine/core/Log.h"

#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <map>
#include <memory>

namespace hf {

namespace {
struct LogState {
    std::shared_ptr<spdlog::logger> console;
    std::shared_ptr<spdlog::logger> file;
    std::map<int, Log::Listener> listeners;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Info;
};

// Built on first use, so logging works even from the initialisers of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

spdlog::level::level_enum ToSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return spdlog::level::debug;
        case LogLevel::Info:
            return spdlog::level::info;
        case LogLevel::Warning:
            return spdlog::level::warn;
        case LogLevel::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}
}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    if (!s.console) {
        s.console = std::make_shared<spdlog::logger>("hivefall",
                                                     std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        s.console->set_pattern("%^[%l]%$ %v");
        // Lets everything through spdlog's own filter, leaving consoleLevel as the only threshold.
        s.console->set_level(spdlog::level::trace);
    }
    // The message goes in as an argument, so braces in it are not read as a format.
    if (level >= s.consoleLevel) s.console->log(ToSpd(level), "{}", message);
    if (s.file) {
        s.file->log(ToSpd(level), "{}", message);
        // Warnings and errors reach the file at once, so they are not left in a buffer if the
        // program dies.
        if (level >= LogLevel::Warning) s.file->flush();
    }
    // Copy: a listener may remove itself.
    auto listeners = s.listeners;
    for (auto& [id, listener] : listeners) listener(level, message);
}

void Log::OpenFile(const std::string& path, size_t maxBytes) {
    auto& s = State();
    try {
        auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, 1);
        s.file = std::make_shared<spdlog::logger>("hivefall-file", sink);
        s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        s.file->set_level(spdlog::level::trace);
    } catch (const spdlog::spdlog_ex& e) {
        // Dropped before the warning is written, so that it goes to the console and listeners
        // only. A file opened earlier is closed by this too.
        s.file.reset();
        Warning("log file {} cannot be opened: {}", path, e.what());
    }
}

void Log::CloseFile() {
    auto& s = State();
    if (s.file) s.file->flush();
    s.file.reset();
}

void Log::SetConsoleLevel(LogLevel level) {
    State().consoleLevel = level;
}

int Log::AddListener(Listener listener) {
    auto& s = State();
    // Ids only grow, so a removed listener's id is not handed out again, and the map calls
    // listeners in the order they were added.
    int id = s.nextId++;
    s.listeners.emplace(id, std::move(listener));
    return id;
}

void Log::RemoveListener(int id) {
    State().listeners.erase(id);
}

}  // namespace hf
