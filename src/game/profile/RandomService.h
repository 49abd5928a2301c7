#pragma once
// Time-ordered 64-bit ids: the session ids.
#include <cstdint>

namespace hive {

class IRandomService {
public:
    virtual ~IRandomService() = default;
    /// The next id: a zero sign bit, 41 bits of milliseconds since 2015-01-01 UTC, 10 bits of generator
    /// number (0) and 12 bits of sequence within the millisecond.
    virtual int64_t GenerateId() = 0;
};

class RandomService : public IRandomService {
public:
    static constexpr int64_t Epoch = 1420070400000;  // 2015-01-01 00:00 UTC in Unix milliseconds
    static constexpr int GeneratorNumber = 0;

    int64_t GenerateId() override;

protected:
    /// Unix milliseconds.
    virtual int64_t NowMilliseconds() const;

private:
    int64_t _lastMillisecond = -1;
    int _sequence = 0;
};

}  // namespace hive
