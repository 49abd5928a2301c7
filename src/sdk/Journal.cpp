#include "sdk/Journal.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Log.h"

namespace sdk {

Journal& Journal::Shared() {
    static Journal journal;
    return journal;
}

void Journal::Open(std::filesystem::path file, size_t maxBytes) {
    _file = std::move(file);
    _maxBytes = maxBytes;
}

void Journal::Close() {
    _file.clear();
}

void Journal::Write(std::string_view service, std::string_view call,
                    const std::vector<std::pair<std::string, JournalValue>>& fields) {
    if (_file.empty()) return;
    nlohmann::ordered_json line;
    line["sdk"] = service;
    line["call"] = call;
    // No structured binding here: the lint's compiler refuses a lambda that captures one.
    for (auto& field : fields) std::visit([&](const auto& v) { line[field.first] = v; }, field.second);
    std::string text = line.dump() + "\n";
    std::error_code ec;
    auto size = std::filesystem::exists(_file, ec) ? std::filesystem::file_size(_file, ec) : 0;
    if (!ec && size + text.size() > _maxBytes) {
        // Bounded: the older half moves aside, replacing the previous older file.
        std::filesystem::rename(_file, _file.string() + ".1", ec);
    }
    std::ofstream out(_file, std::ios::app | std::ios::binary);
    if (!out || !(out << text)) hf::Log::Warning("analytics journal {} cannot be written", _file.string());
}

}  // namespace sdk
