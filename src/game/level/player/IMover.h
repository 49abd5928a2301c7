#pragma once
// What moves by a direction: the player's body, the camera's rig.
#include "engine/core/Math.h"

namespace hf {
class SceneObject;
}

namespace hive {

class IMover {
public:
    virtual ~IMover() = default;
    virtual void SetMoveDirection(hf::Vec3 delta) = 0;
    virtual hf::Vec3 GetMoveDirection() const = 0;
    virtual hf::SceneObject& Transform() const = 0;
    virtual void SetSpeed(float speed) = 0;
    virtual float GetMagnitude() const = 0;
};

}  // namespace hive
