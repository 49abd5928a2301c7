#pragma once
// Runs the runtime without a window in a temporary data folder, steps frames, and fails on any logged
// error that the test did not expect.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Runtime.h"

namespace hf::test {

/// Collects the errors that the log receives while it lives.
class ErrorWatch {
public:
    ErrorWatch();
    ~ErrorWatch();
    ErrorWatch(const ErrorWatch&) = delete;
    ErrorWatch& operator=(const ErrorWatch&) = delete;
    /// The next error that contains `text` is expected, once.
    void Expect(std::string text) { _expected.push_back(std::move(text)); }
    /// Errors that nobody expected; clears them.
    std::vector<std::string> TakeUnexpected();
    /// Expected errors that never came.
    const std::vector<std::string>& Missing() const { return _expected; }

private:
    int _listener;
    std::vector<std::string> _expected;
    std::vector<std::string> _unexpected;
};

/// A temporary folder removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

class RuntimeTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Steps `frames` frames of `seconds` each.
    void Step(int frames = 1, double seconds = 1.0 / 60.0);
    void ExpectError(std::string text) { _errors->Expect(std::move(text)); }
    Runtime& Rt() { return *_runtime; }
    const std::filesystem::path& DataFolder() const { return _data->Path(); }
    /// Ends the runtime and makes a fresh one (for tests of a second launch).
    void Restart();

    std::unique_ptr<TempFolder> _data;
    std::unique_ptr<ErrorWatch> _errors;
    std::unique_ptr<Runtime> _runtime;
};

/// The source tree's assets folder.
std::filesystem::path SourceAssets();

}  // namespace hf::test
