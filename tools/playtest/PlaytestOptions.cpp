/*
 * Turns the argument list into a filled set of options or a single error text. The first argument
 * is the mode, which for a level or a benchmark takes a number right behind it; a loop then reads
 * the remaining options in any order. Values are stored in a local copy that reaches the result
 * only after the last argument has been accepted, so a caller sees either complete options or
 * none.
 */
#include "PlaytestOptions.h"

#include <charconv>

#include <fmt/core.h>

namespace playtest {

namespace {

constexpr int MinFps = 10;
constexpr int MaxFps = 240;

// Succeeds only when the number fills the whole text: "12x", "" and " 5" are refused, and so is a
// value too big for T. An unsigned T takes no minus sign, so a seed of "-1" fails.
template <class T>
bool ReadNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

}  // namespace

const char* Usage() {
    return "usage: playtest level N | campaign | monkey | gallery | bench N  [--seed S] [--shots DIR] "
           "[--die-once] [--stand-still] [--armed]"
           " [--max-minutes M] [--kill-at TASK | --kill-before TASK] [--restart-at TASK] [--fps F]"
           " [--frames N | bench: --frames WARMUP MEASURED] [--draw] [--level N]";
}

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    ParsedOptions parsed;
    PlaytestOptions o;
    size_t i = 0;
    if (args.empty()) {
        parsed.error = "no mode given";
        return parsed;
    }
    o.mode = args[i++];
    if (o.mode == "level") {
        if (i >= args.size() || !ReadNumber(args[i], o.level) || o.level < 1) {
            parsed.error = "level needs a level number of 1 or more";
            return parsed;
        }
        ++i;
    } else if (o.mode == "bench") {
        if (i >= args.size() || !ReadNumber(args[i], o.enemies) || o.enemies < 1) {
            parsed.error = "bench needs a number of enemies";
            return parsed;
        }
        ++i;
    } else if (o.mode != "campaign" && o.mode != "monkey" && o.mode != "gallery") {
        parsed.error = "unknown mode \"" + o.mode + "\"";
        return parsed;
    }
    for (; i < args.size(); ++i) {
        // A reference into `args`, so it still names the option after `++i` has moved on to the
        // value, as the error texts need.
        const std::string& a = args[i];
        // Tells only that another argument follows. An option left without its value matches no
        // branch below and ends in the last `else`.
        bool hasValue = i + 1 < args.size();
        if (a == "--seed" && hasValue) {
            if (!ReadNumber(args[++i], o.seed)) {
                parsed.error = "--seed needs a whole number";
                return parsed;
            }
        } else if (a == "--shots" && hasValue) {
            o.shotsFolder = args[++i];
        } else if (a == "--max-minutes" && hasValue) {
            if (!ReadNumber(args[++i], o.maxMinutes) || o.maxMinutes <= 0) {
                parsed.error = "--max-minutes needs a positive number";
                return parsed;
            }
        } else if ((a == "--kill-at" || a == "--kill-before" || a == "--restart-at") && hasValue) {
            int task = -1;
            if (!ReadNumber(args[++i], task) || task < 0) {
                parsed.error = a + " needs a task index of 0 or more";
                return parsed;
            }
            if (a == "--restart-at") {
                o.restartAtTask = task;
            } else {
                o.killAtTask = task;
                // Written for both options, so that the last of them on the line decides both the
                // task and the moment.
                o.killWhileWaiting = a == "--kill-before";
            }
        } else if (a == "--fps" && hasValue) {
            if (!ReadNumber(args[++i], o.framesPerSecond) || o.framesPerSecond < MinFps ||
                o.framesPerSecond > MaxFps) {
                parsed.error = fmt::format("--fps needs a whole number from {} to {}", MinFps, MaxFps);
                return parsed;
            }
        } else if (a == "--frames" && o.mode != "bench" && hasValue) {
            if (!ReadNumber(args[++i], o.frames) || o.frames < 1) {
                parsed.error = "--frames needs a positive whole number";
                return parsed;
            }
        } else if (a == "--frames" && o.mode == "bench" && i + 2 < args.size()) {
            if (!ReadNumber(args[i + 1], o.warmupFrames) || !ReadNumber(args[i + 2], o.measuredFrames) ||
                o.warmupFrames < 0 || o.measuredFrames < 1) {
                parsed.error = "--frames needs a warm-up of 0 or more frames and 1 or more measured frames";
                return parsed;
            }
            // Steps over both values; the loop's own `++i` then moves past the second. With `bench
            // 50 --frames 10 600`, i goes from 2 to 4 and then to 5, the end.
            i += 2;
        } else if (a == "--level" && hasValue) {
            if (!ReadNumber(args[++i], o.level) || o.level < 1) {
                parsed.error = "--level needs a level number of 1 or more";
                return parsed;
            }
        } else if (a == "--draw") {
            o.draw = true;
        } else if (a == "--die-once") {
            o.dieOnce = true;
        } else if (a == "--stand-still") {
            o.standStill = true;
        } else if (a == "--armed") {
            o.armed = true;
        } else {
            parsed.error = "unknown or incomplete option \"" + a + "\"";
            return parsed;
        }
    }
    parsed.options = o;
    return parsed;
}

}  // namespace playtest
