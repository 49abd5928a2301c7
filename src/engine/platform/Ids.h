#pragma once
// Unique ids: 64-bit ids that sort by the time they were made, random UUIDs, and the device's own id.
#include <cstdint>
#include <string>

namespace hf {

class IPlatform;
class Preferences;

/// Makes 64-bit ids: milliseconds since 2024-01-01 UTC in the high 42 bits, a sequence in the low 22.
/// Each id is greater than the one before, even when the wall clock stands still or steps back.
class IdGenerator {
public:
    static constexpr int SequenceBits = 22;
    static constexpr int64_t EpochMilliseconds = 1704067200000;  // 2024-01-01T00:00:00Z

    explicit IdGenerator(const IPlatform& clock) : _clock(clock) {}
    uint64_t Next();
    /// The wall-clock milliseconds that an id carries.
    static int64_t MillisecondsOf(uint64_t id) {
        return static_cast<int64_t>(id >> SequenceBits) + EpochMilliseconds;
    }

private:
    const IPlatform& _clock;
    uint64_t _last = 0;
};

/// A random UUID, version 4: "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx" in lower case.
std::string NewUuid();

/// The device id kept in the preferences under "DeviceId"; made and saved on the first call.
std::string LoadOrCreateDeviceId(Preferences& preferences);

}  // namespace hf
