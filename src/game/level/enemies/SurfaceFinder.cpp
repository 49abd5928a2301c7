/*
 * Probes the ground below an enemy for the "Dark" tag and signals when the answer differs from the
 * last one.
 */
#include "game/level/enemies/SurfaceFinder.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"

namespace hive {

namespace {
constexpr float RayLift = 2;
// Starting 2 above the enemy's position, the ray ends 1 below it.
constexpr float RayLength = 3;
}  // namespace

SurfaceFinder::SurfaceFinder(hf::SceneObject& transform) : _transform(transform) {
    _ray.origin = transform.Position() + hf::Vec3(0, RayLift, 0);
    _ray.direction = hf::Vec3(0, -1, 0);
}

void SurfaceFinder::Update() {
    hf::SceneObject* transform = &_transform;
    _newSurfaceType = SurfaceTypeID::Nothing;
    _ray.origin = transform->Position() + hf::Vec3(0, RayLift, 0);
    // Modules stay for the runtime's life once added.
    if (!_physics) _physics = transform->GetRuntime().FindModule<hf::Physics>();
    if (_physics && _physics->RaycastHitsTag(_ray.origin, _ray.direction, RayLength, LayerMask, "Dark"))
        _newSurfaceType = SurfaceTypeID::DarkSurface;
    if (_newSurfaceType != _surfaceType) {
        // Stored before the signal, because listeners read SurfaceType to pick the new look.
        _surfaceType = _newSurfaceType;
        SurfaceChanged.Raise();
    }
}

}  // namespace hive
