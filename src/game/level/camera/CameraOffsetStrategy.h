#pragma once
// Offsets that a camera view may add to its target: one that leans ahead of a mover, and none.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/level/player/IMover.h"

namespace hive {

class ICameraOffsetStrategy {
public:
    virtual ~ICameraOffsetStrategy() = default;
    virtual hf::Vec3 GetOffset() = 0;
    virtual void Update() = 0;
};

/// Leans toward where the mover heads, a twentieth of the way at each call, at most 3 units ahead.
class MoverCameraOffsetStrategy : public ICameraOffsetStrategy {
public:
    static constexpr float DirectionMult = 0.5f;
    static constexpr float MaxOffset = 3;
    static constexpr float Smoothing = 0.05f;

    explicit MoverCameraOffsetStrategy(IMover& mover) : _mover(mover) {}
    hf::Vec3 GetOffset() override {
        hf::Vec3 target = _mover.GetMoveDirection() * DirectionMult;
        if (float length = glm::length(target); length > MaxOffset) target *= MaxOffset / length;
        _offset += (target - _offset) * Smoothing;
        return _offset;
    }
    void Update() override {}

private:
    IMover& _mover;
    hf::Vec3 _offset{0};
};

class NullCameraOffsetStrategy : public ICameraOffsetStrategy {
public:
    hf::Vec3 GetOffset() override { return hf::Vec3(0); }
    void Update() override {}
};

/// A mover that steps its own object by each direction it is given.
class Mover : public hf::Component, public IMover {
public:
    void SetMoveDirection(hf::Vec3 delta) override {
        _direction = delta;
        Object().SetPosition(Object().Position() + delta);
    }
    hf::Vec3 GetMoveDirection() const override { return _direction; }
    hf::SceneObject& Transform() const override { return Object(); }
    void SetSpeed(float /*speed*/) override {}
    float GetMagnitude() const override { return 0; }

private:
    hf::Vec3 _direction{0};
};

}  // namespace hive
