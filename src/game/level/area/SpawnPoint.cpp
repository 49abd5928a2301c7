/*
 * Reads the settings of spawn points and zones, removes the editing marker on creation, and passes
 * a zone's switch on to its points.
 */
#include "game/level/area/SpawnPoint.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"

namespace hive {

void SpawnPoint::Describe(hf::Fields& fields) {
    fields.Optional("IsActive", IsActive);
    fields.Optional("_editorVisual", _editorVisual);
}

void SpawnPoint::OnCreated() {
    if (auto* visual = _editorVisual.TryGet()) visual->Destroy();
}

hf::Vec3 SpawnPoint::Position() const {
    return Object().Position();
}

void SpawnZone::Describe(hf::Fields& fields) {
    SpawnPoint::Describe(fields);
    fields.Optional("_spawnPoints", _spawnPoints);
}

void SpawnZone::Activate() {
    SpawnPoint::Activate();
    // The call is virtual, so a zone listed inside this one switches its own points too; a
    // reference to nothing is skipped.
    for (auto& point : _spawnPoints)
        if (auto* p = point.TryGet()) p->Activate();
}

void SpawnZone::DeActivate() {
    SpawnPoint::DeActivate();
    for (auto& point : _spawnPoints)
        if (auto* p = point.TryGet()) p->DeActivate();
}

}  // namespace hive
