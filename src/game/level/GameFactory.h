#pragma once
// The factory of level objects, as the area context, the level loop and the tasks see it.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/data/TypeIds.h"
#include "game/level/Factory.h"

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
    /// The last heads-up display made, or null (also once its scene is gone).
    virtual hive::GameHud* GameHud() const = 0;
    virtual hive::GameHud& CreateGameHud() = 0;
    virtual Player& CreatePlayer(hf::Vec3 position, hf::Quat rotation, hf::SceneObject& parent) = 0;
    /// A copy of the template, injected and moved into the active scene.
    virtual hf::SceneObject& CreatePrefab(const hf::SceneObject& prefab) = 0;
    virtual PickableItem& CreatePickable(PickableItemTypeID typeID, hf::Vec3 position,
                                         hf::SceneObject& parent, const ThrowConfig* throwConfig) = 0;
    virtual PickableItem& CreatePickable(PickableItemTypeID typeID, hf::Vec3 position) = 0;
    virtual hf::SceneObject& CreateGrenadeItem(GrenadeTypeID typeID, hf::Vec3 position) = 0;
    /// The landing capsule, under the area's object root.
    virtual SpawnPlayerScenarioObject& CreateSpawnObject() = 0;
};

class IAreaContext;
class IPickableStorage;
class IStaticDataService;

class GameFactory : public Factory, public IGameFactory {
public:
    static constexpr const char* PlayerPath = "Prefabs/Player";
    static constexpr const char* GameHudPath = "Hud/GameHud";
    static constexpr const char* SpawnObjectPath = "Prefabs/SpawnObject";

    GameFactory(hf::AssetStore& assets, hf::IResolver& resolver, IStaticDataService& staticData,
                IAreaContext& areaContext, IPickableStorage& pickableStorage)
        : Factory(assets, resolver),
          _staticData(staticData),
          _areaContext(areaContext),
          _pickableStorage(pickableStorage) {}

    hive::GameHud* GameHud() const override { return _gameHud.TryGet(); }
    hive::GameHud& CreateGameHud() override;
    /// Throws an out-of-range error when the template carries no `Player`.
    Player& CreatePlayer(hf::Vec3 position, hf::Quat rotation, hf::SceneObject& parent) override;
    hf::SceneObject& CreatePrefab(const hf::SceneObject& prefab) override { return Instantiate(prefab); }
    PickableItem& CreatePickable(PickableItemTypeID typeID, hf::Vec3 position, hf::SceneObject& parent,
                                 const ThrowConfig* throwConfig) override;
    PickableItem& CreatePickable(PickableItemTypeID typeID, hf::Vec3 position) override;
    /// Throws an out-of-range error naming "typeID" for a type that is no grenade.
    hf::SceneObject& CreateGrenadeItem(GrenadeTypeID typeID, hf::Vec3 position) override;
    /// Throws an invalid-operation error when the template carries no capsule.
    SpawnPlayerScenarioObject& CreateSpawnObject() override;

private:
    IStaticDataService& _staticData;
    IAreaContext& _areaContext;
    IPickableStorage& _pickableStorage;
    hf::Ref<hive::GameHud> _gameHud;
};

}  // namespace hive
