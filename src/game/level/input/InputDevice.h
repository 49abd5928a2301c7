#pragma once
// Where the player's steering comes from.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace hive {

class IInputDevice {
public:
    virtual ~IInputDevice() = default;
    virtual float Horizontal() const = 0;
    virtual float Vertical() const = 0;
    virtual hf::Vec2 Direction() const = 0;
};

/// The device of a level without a stick: it never steers.
class NullableInputDevice : public hf::Tracked, public IInputDevice {
public:
    float Horizontal() const override { return 0; }
    float Vertical() const override { return 0; }
    hf::Vec2 Direction() const override { return hf::Vec2(0); }
};

}  // namespace hive
