#pragma once
// The factory of level objects, as the area context, the level loop and the tasks see it.
#include "engine/core/Math.h"
#include "game/data/TypeIds.h"

namespace hf {
class SceneObject;
}

namespace hive {

class GameHud;
class PickableItem;
class Player;
class SpawnPlayerScenarioObject;
class ThrowConfig;

/// Makes level objects from templates with their components injected, in the active scene.
class IGameFactory {
public:
    virtual ~IGameFactory() = default;
    /// The last heads-up display made, or null.
    virtual hive::GameHud* GameHud() const = 0;
    virtual hive::GameHud& CreateGameHud() = 0;
    virtual SpawnPlayerScenarioObject& CreateSpawnObject() = 0;
    virtual Player& CreatePlayer(hf::Vec3 position, hf::Quat rotation, hf::SceneObject& parent) = 0;
    /// A copy of the template, injected and moved into the active scene.
    virtual hf::SceneObject& CreatePrefab(const hf::SceneObject& prefab) = 0;
    virtual PickableItem& CreatePickable(PickableItemTypeID typeID, hf::Vec3 position,
                                         hf::SceneObject& parent, const ThrowConfig* throwConfig) = 0;
    virtual PickableItem& CreatePickable(PickableItemTypeID typeID, hf::Vec3 position) = 0;
    virtual hf::SceneObject& CreateGrenadeItem(GrenadeTypeID typeID, hf::Vec3 position) = 0;
};

}  // namespace hive
