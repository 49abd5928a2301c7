#pragma once
// The speed that a character's run animation shows.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hive {

/// Measures how fast its object moves in game time; keeps the last speed while the game time stands.
class SpeedTracker : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnFrame() override { CalculateSpeed(); }

    float Speed() const { return _speed; }

protected:
    virtual void CalculateSpeed();
    void SetSpeed(float speed) { _speed = speed; }

private:
    hf::Vec3 _previousPosition{0};
    double _previousTime = 0;
    float _speed = 0;
};

}  // namespace hive
