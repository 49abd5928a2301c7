/*
 * Gives each test a fresh runtime and turns logged errors into test failures. `ErrorWatch` listens
 * to the log and sorts errors into expected and unexpected ones, and `RuntimeTest` reports both
 * the unexpected and the missing ones in `TearDown`.
 */
#include "support/RuntimeFixture.h"

#include <cstdlib>
#include <random>

#include "engine/core/Log.h"

namespace hf::test {

ErrorWatch::ErrorWatch() {
    _listener = Log::AddListener([this](LogLevel level, std::string_view message) {
        if (level != LogLevel::Error) return;
        for (auto it = _expected.begin(); it != _expected.end(); ++it)
            if (message.find(*it) != std::string_view::npos) {
                // One expectation covers one error, so a text that will be logged twice has to be
                // expected twice. The first entry found in the message is the one used up.
                _expected.erase(it);
                return;
            }
        _unexpected.emplace_back(message);
    });
}

ErrorWatch::~ErrorWatch() { Log::RemoveListener(_listener); }

std::vector<std::string> ErrorWatch::TakeUnexpected() {
    auto out = std::move(_unexpected);
    _unexpected.clear();
    return out;
}

TempFolder::TempFolder() {
    std::random_device rd;
    _path = std::filesystem::temp_directory_path() / ("hivefall-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(_path);
}

TempFolder::~TempFolder() {
    std::error_code ec;
    // The overload with an error code does not throw on a failed removal, which in a destructor
    // would end the process.
    std::filesystem::remove_all(_path, ec);
}

void RuntimeTest::SetUp() {
    Log::SetConsoleLevel(LogLevel::Warning);
    _data = std::make_unique<TempFolder>();
    // The watch stands before the runtime is made, so errors logged during its start are caught as
    // well.
    _errors = std::make_unique<ErrorWatch>();
    _runtime = std::make_unique<Runtime>();
}

void RuntimeTest::TearDown() {
    // The runtime ends while the watch still listens, so errors logged during shutdown count too.
    _runtime.reset();
    for (auto& e : _errors->TakeUnexpected()) ADD_FAILURE() << "unexpected logged error: " << e;
    for (auto& e : _errors->Missing()) ADD_FAILURE() << "expected an error containing: " << e;
    _errors.reset();
    _data.reset();
}

void RuntimeTest::Step(int frames, double seconds) {
    for (int i = 0; i < frames; ++i) _runtime->Step(seconds);
}

void RuntimeTest::Restart() {
    // The old runtime is gone before the new one is built; a plain assignment would build the
    // second while the first still lived. The folder and the error watch carry on across the
    // restart.
    _runtime.reset();
    _runtime = std::make_unique<Runtime>();
}

std::filesystem::path SourceAssets() { return HF_SOURCE_ASSETS; }

}  // namespace hf::test
