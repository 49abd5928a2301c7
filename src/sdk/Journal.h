#pragma once
// The record that every stand-in service keeps: one JSON line for each call that reaches it.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace sdk {

/// A value of one journal field.
using JournalValue = std::variant<std::string, double, int64_t, bool>;

/// Appends lines to `analytics.jsonl` in the data folder, keeping at most `maxBytes` there and one older
/// file.
class Journal {
public:
    /// The journal the stand-ins of this process share; silent until `Open`.
    static Journal& Shared();

    void Open(std::filesystem::path file, size_t maxBytes = 1024 * 1024);
    void Close();
    bool IsOpen() const { return !_file.empty(); }
    const std::filesystem::path& File() const { return _file; }
    /// One line: {"sdk": service, "call": call, ...fields in order}.
    void Write(std::string_view service, std::string_view call,
               const std::vector<std::pair<std::string, JournalValue>>& fields = {});

private:
    std::filesystem::path _file;
    size_t _maxBytes = 0;
};

}  // namespace sdk
