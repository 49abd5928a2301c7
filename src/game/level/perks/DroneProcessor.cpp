/*
 * Creates the drone from its prefab and hands it a freshly calculated weapon, once during `Init`
 * and again whenever the perk service reports a change. The drone and the player are held by
 * references that are resolved at each use, so a change reported after either is gone does
 * nothing.
 */
#include "game/level/perks/DroneProcessor.h"

#include "engine/scene/SceneObject.h"
#include "game/data/CollectionsStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/level/GameFactory.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/player/Player.h"
#include "game/level/weapons/Drone.h"

namespace hive {

void DroneProcessor::Init(Player& player) {
    _player = player;
    const auto& prefab = player.StaticData()->GamePrefabsCollection().Drone;
    hf::SceneObject& made = player.GameFactory()->CreatePrefab(prefab.Object());
    auto& drone = *made.GetComponent<hive::Drone>();
    _drone = drone;
    drone.Init(player);
    // Gives the drone its first weapon, since the event connected below only brings later changes.
    // Both references must be set by now, or the call would return without effect.
    OnPerksCollectionChanged();
    player.LevelLoopService()->LevelPerkService().Changed.Connect(this,
                                                                  &DroneProcessor::OnPerksCollectionChanged);
}

void DroneProcessor::OnPerksCollectionChanged() {
    hive::Drone* drone = _drone.TryGet();
    Player* player = _player.TryGet();
    if (!drone || !player) return;
    drone->UpdateWeapon(
        player->LevelLoopService()->LevelPerkService().ProgressCalculator().DroneCalculator.Weapon());
}

void DroneProcessor::OnDeactivate() {
    if (hive::Drone* drone = _drone.TryGet()) drone->DestroyDrone();
    // Checked apart from the drone, so the handler is disconnected even when the drone is already
    // gone.
    if (Player* player = _player.TryGet())
        player->LevelLoopService()->LevelPerkService().Changed.Disconnect(
            this, &DroneProcessor::OnPerksCollectionChanged);
}

}  // namespace hive
