#pragma once
// The runtime's log: console, a bounded file, and listeners (the test fixture fails on errors).
#include <fmt/core.h>

#include <functional>
#include <string>
#include <string_view>

namespace hf {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
public:
    using Listener = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);

    template <class... A>
    static void Debug(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Debug, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Info(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Warning(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
    }
    template <class... A>
    static void Error(fmt::format_string<A...> f, A&&... a) {
        Write(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
    }

    /// Also writes to `path`, keeping at most `maxBytes` in it and one older file.
    static void OpenFile(const std::string& path, size_t maxBytes = 2 * 1024 * 1024);
    static void CloseFile();
    /// Messages below `level` are not printed on the console (files and listeners get everything).
    static void SetConsoleLevel(LogLevel level);
    /// Returns an id for `RemoveListener`.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

}  // namespace hf
