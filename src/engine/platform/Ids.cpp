#include "engine/platform/Ids.h"

#include <algorithm>
#include <random>

#include "engine/platform/Platform.h"
#include "engine/platform/Preferences.h"

namespace hf {

namespace {
constexpr const char* DeviceIdKey = "DeviceId";
}

uint64_t IdGenerator::Next() {
    int64_t ms = std::max<int64_t>(0, _clock.WallClockMilliseconds() - EpochMilliseconds);
    uint64_t fromClock = static_cast<uint64_t>(ms) << SequenceBits;
    // A clock that stands still or steps back continues the sequence of the last id.
    _last = std::max(fromClock, _last + 1);
    return _last;
}

std::string NewUuid() {
    // Not the seeded generators: ids must differ between runs that replay the same game.
    static thread_local std::mt19937_64 engine{[] {
        std::random_device rd;
        std::seed_seq seq{rd(), rd(), rd(), rd(), rd(), rd(), rd(), rd()};
        return std::mt19937_64(seq);
    }()};
    uint64_t hi = engine(), lo = engine();
    hi = (hi & 0xFFFFFFFFFFFF0FFFull) | 0x0000000000004000ull;  // version 4
    lo = (lo & 0x3FFFFFFFFFFFFFFFull) | 0x8000000000000000ull;  // variant 10xx
    auto hex = [](uint64_t v, int digits) {
        static constexpr char d[] = "0123456789abcdef";
        std::string s(static_cast<size_t>(digits), '0');
        for (int i = digits - 1; i >= 0; --i, v >>= 4) s[static_cast<size_t>(i)] = d[v & 0xF];
        return s;
    };
    return hex(hi >> 32, 8) + "-" + hex((hi >> 16) & 0xFFFF, 4) + "-" + hex(hi & 0xFFFF, 4) + "-" +
           hex(lo >> 48, 4) + "-" + hex(lo & 0xFFFFFFFFFFFFull, 12);
}

std::string LoadOrCreateDeviceId(Preferences& preferences) {
    std::string id = preferences.GetString(DeviceIdKey, "");
    if (!id.empty()) return id;
    id = NewUuid();
    preferences.SetString(DeviceIdKey, id);
    preferences.Save();
    return id;
}

}  // namespace hf
