/*
 * Forwards the navigation calls to a `detail::NavWorld`, which holds the mesh and the crowd, so
 * that the public header needs no Detour types. Each update hands it the frame's scaled time, and
 * `AddNavigation` ties a bake to the loading of a scene.
 */
#include "engine/navigation/Navigation.h"

#include "engine/assets/AssetStore.h"
#include "engine/navigation/NavWorld.h"

namespace hf {

// The world gets a reference to `_settings`, not a copy: the settings are declared before
// `_world`, so they are built first and outlive it.
Navigation::Navigation(Runtime& runtime)
    : _runtime(runtime), _world(std::make_unique<detail::NavWorld>(runtime, _settings)) {}

Navigation::~Navigation() = default;

bool Navigation::Bake() {
    return _world->Bake();
}

bool Navigation::HasMesh() const {
    return _world->HasMesh();
}

bool Navigation::Raycast(Vec3 from, Vec3 to, NavMeshHit& hit) {
    return _world->Raycast(from, to, hit);
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to) {
    return _world->FindPath(from, to);
}

bool Navigation::NearestPoint(Vec3 position, float reach, Vec3& nearest) {
    return _world->NearestPoint(position, reach, nearest);
}

void Navigation::OnUpdate() {
    _world->Update(_runtime.GetTime().deltaTime);
}

void Navigation::OnShutdown() {
    _world->Shutdown();
}

void RegisterNavigationComponents(ComponentRegistry& registry) {
    registry.Register<NavMeshAgent>();
    registry.Register<NavMeshObstacle>();
}

Navigation& AddNavigation(Runtime& runtime) {
    auto& navigation = runtime.AddModule(std::make_unique<Navigation>(runtime), module_order::Navigation);
    runtime.Scenes().SceneLoaded.Connect(static_cast<const Tracked&>(navigation),
                                         [&navigation](Scene&) { navigation.Bake(); });
    return navigation;
}

}  // namespace hf
