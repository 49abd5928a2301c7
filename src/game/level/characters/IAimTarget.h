#pragma once
// What screen pointers and aim lines guide the player to.
#include <string>

#include "engine/core/Signal.h"

namespace hf {
class SceneObject;
}

namespace hive {

class IAimTarget {
public:
    virtual ~IAimTarget() = default;
    virtual hf::SceneObject* Transform() const = 0;
    /// The resource path of the sprite shown on its pointer.
    virtual std::string ICO() const = 0;
    virtual bool IsAlive() const = 0;
    /// Whether its pointer stays shown while the target is inside the camera's view.
    virtual bool VisibleOnScree() const = 0;
    /// Raised with the target itself when it stops being a target.
    virtual hf::Signal<IAimTarget&>& Deactivated() = 0;
};

}  // namespace hive
