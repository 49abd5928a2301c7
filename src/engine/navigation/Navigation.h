#pragma once
// The navigation mesh of a runtime and the crowd of agents on it, on Recast, Detour and DetourCrowd.
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Runtime.h"

namespace hf {

class ComponentRegistry;
namespace detail {
class NavWorld;
}

/// How the mesh is baked from the scene's colliders.
struct NavMeshBakeSettings {
    /// Solid colliders on these layers shape the mesh: ground to walk on, walls and fences to walk round.
    LayerMask layers = LayerBit(layer::LowFences) | LayerBit(layer::Ground) | LayerBit(layer::Walls);
    float cellSize = 0.15f;
    float cellHeight = 0.1f;
    /// The mesh keeps this far from walls; wider agents keep apart from each other by their own radius.
    float agentRadius = 0.3f;
    float agentHeight = 1.5f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.f;
};

/// Where a ray along the mesh stopped.
struct NavMeshHit {
    Vec3 position{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Moves the agents at step 6 of the frame. The mesh is baked when a scene loads, or by `Bake`.
class Navigation : public RuntimeModule, public Tracked {
public:
    explicit Navigation(Runtime& runtime);
    ~Navigation() override;

    /// Bakes the mesh from the active scene and puts every agent on it again; false when nothing is walkable.
    bool Bake();
    bool HasMesh() const;
    NavMeshBakeSettings& Settings() { return _settings; }

    /// Walks the mesh from `from` towards `to`; true when an edge of the mesh stops it on the way.
    bool Raycast(Vec3 from, Vec3 to, NavMeshHit& hit);
    /// The corners of the shortest walk over the mesh from `from` to `to` (or to the mesh's nearest point
    /// to it), the end included; empty when neither end lies near the mesh.
    std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
    /// The mesh's nearest point to `position` within `reach` metres across (and twice that up and down);
    /// false when none lies so near.
    bool NearestPoint(Vec3 position, float reach, Vec3& nearest);

    void OnUpdate() override;
    void OnShutdown() override;

    detail::NavWorld& World() { return *_world; }

private:
    Runtime& _runtime;
    NavMeshBakeSettings _settings;
    std::unique_ptr<detail::NavWorld> _world;
};

/// Registers the agent and obstacle components under the names that files use.
void RegisterNavigationComponents(ComponentRegistry& registry);
/// Adds the navigation module to a runtime; it bakes the mesh whenever a scene has loaded.
Navigation& AddNavigation(Runtime& runtime);

}  // namespace hf
