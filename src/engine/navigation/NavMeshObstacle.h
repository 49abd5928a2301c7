#pragma once
// A box that cuts the paths through it while it is on: a locked door, a hive.
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hf {

class Navigation;

/// Carves its footprint out of the mesh while enabled on an active object. The mesh keeps its ground as
/// polygons of their own, so that switching it is cheap; one made after the bake bakes the mesh again.
class NavMeshObstacle final : public Component {
public:
    Vec3 Size() const { return _size; }
    void SetSize(Vec3 size) { _size = size; }
    Vec3 Center() const { return _center; }
    void SetCenter(Vec3 center) { _center = center; }

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    Vec3 _size{1};
    Vec3 _center{0};
    Navigation* _navigation = nullptr;
};

}  // namespace hf
