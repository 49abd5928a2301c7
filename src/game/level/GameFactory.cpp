/*
 * Builds the level's objects from templates on top of `Factory`. The methods share one pattern:
 * instantiate, look up the expected component, throw if it is missing, then place the object.
 * Parents come from the caller or from the area's object root.
 */
#include "game/level/GameFactory.h"

#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "game/data/BalanceStaticData.h"
#include "game/data/CollectionsStaticData.h"
#include "game/data/PickableItemsCollection.h"
#include "game/data/StaticDataService.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/AreaObjects.h"
#include "game/level/area/PickableStorage.h"
#include "game/level/objects/SpawnPlayerScenarioObject.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/pickables/ThrowConfig.h"
#include "game/level/player/Player.h"
#include "game/level/player/PlayerControlHub.h"
#include "game/level/player/PlayerMoveController.h"
#include "game/level/player/RigidbodyMover.h"
#include "game/ui/hud/GameHud.h"

namespace hive {

GameHud& GameFactory::CreateGameHud() {
    hf::SceneObject& object = Instantiate(GameHudPath);
    auto* hud = object.GetComponent<hive::GameHud>();
    if (!hud) throw hf::InvalidOperationError(std::string(GameHudPath) + " has no GameHud");
    _gameHud = hf::Ref<hive::GameHud>(hud);
    return *hud;
}

// The pose is written before the parent is set, the reverse of `CreatePickable`. The rotation
// speed comes from the balance data, while health, weapon and registration are left to the caller.
Player& GameFactory::CreatePlayer(hf::Vec3 position, hf::Quat rotation, hf::SceneObject& parent) {
    hf::SceneObject& object = Instantiate(Assets().LoadTemplate(PlayerPath));
    auto* player = object.GetComponent<Player>();
    if (!player) throw hf::ArgumentOutOfRangeError("");
    object.SetPositionAndRotation(position, rotation);
    object.SetParent(&parent, true);
    player->ControlHub().PlayerMoveController().Mover().SetRotationSpeed(
        _staticData.Balance().MoveSettings.DollRotationSpeed);
    return *player;
}

PickableItem& GameFactory::CreatePickable(PickableItemTypeID typeID, hf::Vec3 position,
                                          hf::SceneObject& parent, const ThrowConfig* throwConfig) {
    const PickableItemStaticData& data = _staticData.ForPickable(typeID);
    hf::SceneObject& object = Instantiate(data.Prefab.Object());
    auto* item = object.GetComponent<PickableItem>();
    if (!item) throw hf::ArgumentOutOfRangeError("typeID");
    object.SetParent(&parent, true);
    object.SetPosition(position);
    object.SetRotation(hf::Quat(1, 0, 0, 0));
    // Runs after the item has been placed, so a throw begins from `position`. A null config means
    // the item simply lies there.
    if (throwConfig) item->ThrowItem(throwConfig->TargetPosition);
    item->Init(data, true);
    // Registered last, so the storage receives an item that is already initialised.
    _pickableStorage.AddPickable(*item);
    return *item;
}

// Shorthand for an item that is not thrown and sits under the area's object root.
PickableItem& GameFactory::CreatePickable(PickableItemTypeID typeID, hf::Vec3 position) {
    return CreatePickable(typeID, position, _areaContext.Objects().Root(), nullptr);
}

// The type is resolved before anything is instantiated, so an unsupported one throws without
// leaving an object behind. Unlike `CreatePickable`, this does not add the result to the pickable
// storage.
hf::SceneObject& GameFactory::CreateGrenadeItem(GrenadeTypeID typeID, hf::Vec3 position) {
    const GrenadeStaticData& grenades = _staticData.GrenadeStaticData();
    const hf::TemplateRef<>* prefab = nullptr;
    switch (typeID) {
        case GrenadeTypeID::FragGrenade:
            prefab = &grenades.FragGrenadeItemPrefab;
            break;
        case GrenadeTypeID::AcidGrenade:
            prefab = &grenades.AcidGrenadeItemPrefab;
            break;
        default:
            throw hf::ArgumentOutOfRangeError("typeID");
    }
    hf::SceneObject& object = Instantiate(prefab->Object());
    object.SetParent(&_areaContext.Objects().Root(), true);
    object.SetPosition(position);
    return object;
}

// Sets the parent but no position, so placing the object is up to the caller.
SpawnPlayerScenarioObject& GameFactory::CreateSpawnObject() {
    hf::SceneObject& object = Instantiate(SpawnObjectPath);
    auto* capsule = object.GetComponent<SpawnPlayerScenarioObject>();
    if (!capsule)
        throw hf::InvalidOperationError(std::string(SpawnObjectPath) + " has no SpawnPlayerScenarioObject");
    object.SetParent(&_areaContext.Objects().Root(), true);
    return *capsule;
}

}  // namespace hive
