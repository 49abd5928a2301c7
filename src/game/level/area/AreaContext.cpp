/*
 * Gives application-wide services access to the loaded level scene through one static slot. An
 * installer enters itself when it is created, and its destruction clears the slot. Each read
 * follows the slot and then the installer's field, and throws an invalid-operation error when
 * either leads nowhere. `Construct` needs a registered installer, and references to the scenario
 * taken before it point to the object it destroys.
 */
#include "game/level/area/AreaContext.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/level/GameFactory.h"
#include "game/level/area/AreaObjects.h"
#include "game/level/area/AreaWorld.h"
#include "game/level/area/SpawnPointsContainer.h"
#include "game/level/camera/AreaCamera.h"
#include "game/level/scenario/LevelScenarioContext.h"

namespace hive {

namespace {
// A weak slot: an installer whose scene is gone reads as none.
hf::Ref<AreaContextInstaller>& Slot() {
    // Made at first use, so it does not depend on the order in which static objects of other
    // source files are set up.
    static hf::Ref<AreaContextInstaller> slot;
    return slot;
}

template <class T>
T& Follow(const hf::Ref<T>& ref, const char* what) {
    auto* target = ref.TryGet();
    // The caller's word completes the message: a missing camera reads "the level scene has no
    // camera".
    if (!target) throw hf::InvalidOperationError(std::string("the level scene has no ") + what);
    return *target;
}
}  // namespace

void AreaContextInstaller::Describe(hf::Fields& fields) {
    fields.Required("Camera", Camera);
    fields.Required("World", World);
    fields.Required("Objects", Objects);
    fields.Required("LevelScenario", LevelScenario);
    fields.Required("SpawnPointsContainer", SpawnPointsContainer);
}

void AreaContextInstaller::OnCreated() {
    AreaContext::SetContext(*this);
}

void AreaContextInstaller::OnDestroyed() {
    AreaContext::Cleanup();
}

void AreaContextInstaller::SetInjectedLevelScenario(LevelScenarioContext& levelScenario) {
    LevelScenario = levelScenario;
}

void AreaContext::SetContext(AreaContextInstaller& installer) {
    Slot() = installer;
}

void AreaContext::Cleanup() {
    Slot().Reset();
}

AreaContextInstaller& AreaContext::Installer() {
    auto* installer = Slot().TryGet();
    if (!installer) throw hf::InvalidOperationError("no level scene is loaded");
    return *installer;
}

AreaCamera& AreaContext::Camera() const {
    return Follow(Installer().Camera, "camera");
}

AreaWorld& AreaContext::World() const {
    return Follow(Installer().World, "world");
}

AreaObjects& AreaContext::Objects() const {
    return Follow(Installer().Objects, "objects root");
}

LevelScenarioContext& AreaContext::LevelScenario() const {
    return Follow(Installer().LevelScenario, "scenario");
}

SpawnPointsContainer& AreaContext::SpawnPointsContainer() const {
    return Follow(Installer().SpawnPointsContainer, "spawn points");
}

void AreaContext::Construct(IGameFactory& gameFactory) {
    _gameFactory = &gameFactory;
    auto& installer = Installer();
    hf::SceneObject& prototype = Follow(installer.LevelScenario, "scenario").Object();
    // The scenario already in the scene serves as the template; the factory returns a copy with
    // its components injected.
    hf::SceneObject& copy = gameFactory.CreatePrefab(prototype);
    copy.SetName(prototype.Name());
    // Name and place among the siblings must be read before the prototype is destroyed.
    copy.SetSiblingIndex(prototype.SiblingIndex());
    prototype.Destroy();
    auto* scenario = copy.GetComponent<LevelScenarioContext>();
    if (!scenario) throw hf::InvalidOperationError("the scenario copy has no scenario");
    // Until this assignment the field still refers to the prototype; from here on `LevelScenario`
    // yields the copy.
    installer.LevelScenario = scenario;
}

}  // namespace hive
