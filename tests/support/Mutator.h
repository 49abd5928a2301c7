#pragma once
// Random damage to a text for the fuzzing tests: flipped bits, bytes and tokens put in, cut out or
// repeated, and pieces of other samples spliced in. The run lasts `HF_FUZZ_SECONDS` seconds when set (a
// long hunt by hand), otherwise a short pass of the build's tests.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace hf::test {

/// Keeps the console to errors while it lives (damaged input is warned about thousands of times), then
/// back to the warnings that the test runtime shows.
struct QuietConsole {
    QuietConsole() { Log::SetConsoleLevel(LogLevel::Error); }
    ~QuietConsole() { Log::SetConsoleLevel(LogLevel::Warning); }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;
};

class Mutator {
public:
    Mutator(std::vector<std::string> samples, std::vector<std::string> tokens, uint64_t seed = 1)
        : _samples(std::move(samples)), _tokens(std::move(tokens)), _random(seed) {}

    /// A sample with one to eight changes.
    std::string Next() {
        std::string text = _samples[Below(_samples.size())];
        size_t changes = 1 + Below(8);
        for (size_t i = 0; i < changes; ++i) Change(text);
        return text;
    }

    /// Keeps a text that reached new ground as a sample of its own, up to a few hundred.
    void Keep(std::string text) {
        if (_samples.size() < 400) _samples.push_back(std::move(text));
    }

private:
    size_t Below(size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<size_t>(0, n - 1)(_random); }

    void Change(std::string& text) {
        size_t at = Below(text.size() + 1);
        switch (Below(7)) {
            case 0:
                if (!text.empty()) text[Below(text.size())] ^= static_cast<char>(1 << Below(8));
                break;
            case 1:
                text.insert(at, 1, static_cast<char>(Below(256)));
                break;
            case 2:
                text.erase(at, Below(16));
                break;
            case 3:
                if (!_tokens.empty()) text.insert(at, _tokens[Below(_tokens.size())]);
                break;
            case 4: {
                // A piece of the text repeated where it stands.
                size_t length = Below(std::min<size_t>(text.size() - std::min(at, text.size()), 64) + 1);
                std::string piece = text.substr(at, length);
                for (size_t n = Below(4); n > 0; --n) text.insert(at, piece);
                break;
            }
            case 5: {
                const std::string& other = _samples[Below(_samples.size())];
                size_t from = Below(other.size() + 1);
                text.insert(at, other.substr(from, Below(128)));
                break;
            }
            default:
                // A number made extreme.
                text.insert(at, Below(2) ? "-2147483649" : "1e39");
                break;
        }
    }

    std::vector<std::string> _samples;
    std::vector<std::string> _tokens;
    std::mt19937_64 _random;
};

/// How long a fuzzing test runs: `HF_FUZZ_SECONDS` when set, else `quick` seconds.
inline std::chrono::steady_clock::time_point FuzzDeadline(double quick) {
    double seconds = quick;
    if (const char* s = std::getenv("HF_FUZZ_SECONDS")) seconds = std::atof(s);
    return std::chrono::steady_clock::now() + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                                  std::chrono::duration<double>(seconds));
}

}  // namespace hf::test
