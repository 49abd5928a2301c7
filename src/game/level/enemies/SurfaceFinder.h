#pragma once
// Whether an enemy stands on dark ground.
#include "engine/core/Enum.h"
#include "engine/core/Ray.h"
#include "engine/core/Ref.h"
#include "engine/core/Signal.h"

namespace hf {
class Physics;
class SceneObject;
}  // namespace hf

namespace hive {

HF_ENUM(SurfaceTypeID, int, Nothing = 0, DarkSurface = 1)

/// Casts a short ray down from above the enemy onto the ground layer each frame and reports when the
/// kind of surface under it changes.
class SurfaceFinder : public hf::Tracked {
public:
    static constexpr uint32_t LayerMask = 1024;

    explicit SurfaceFinder(hf::SceneObject& transform);
    SurfaceTypeID SurfaceType() const { return _surfaceType; }
    void Update();

    hf::Signal<> SurfaceChanged;

private:
    SurfaceTypeID _surfaceType = SurfaceTypeID::Nothing;
    SurfaceTypeID _newSurfaceType = SurfaceTypeID::Nothing;
    hf::Ray _ray;
    // The enemy that owns this finder is a component of this object, which therefore outlives it.
    hf::SceneObject& _transform;
    hf::Physics* _physics = nullptr;
};

}  // namespace hive
