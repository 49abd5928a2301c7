/*
 * Turns boxed event values into text and appends entries to an enriched event, keeping their order
 * and refusing duplicate keys.
 */
#include "game/analytics/AnalyticEvents.h"

#include <fmt/format.h>

#include "engine/core/Error.h"

namespace hive {

std::string AnalyticValueText(const AnalyticValue& value) {
    struct Visitor {
        std::string operator()(std::monostate) const { return ""; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(const std::string& s) const { return s; }
        // Floats have their own overload because widening to double first would print 0.1f with
        // its rounding error.
        std::string operator()(float f) const { return fmt::format("{}", f); }
        std::string operator()(double d) const { return fmt::format("{}", d); }
        std::string operator()(int32_t i) const { return std::to_string(i); }
        std::string operator()(int64_t i) const { return std::to_string(i); }
    };
    return std::visit(Visitor{}, value);
}

void EnrichedEvent::AddData(const std::string& key, AnalyticValue value) {
    // A linear search, since the entries are a vector that keeps insertion order.
    for (auto& [k, v] : _data)
        if (k == key)
            throw hf::ArgumentError("An item with the same key has already been added. Key: " + key);
    _data.emplace_back(key, std::move(value));
}

}  // namespace hive
