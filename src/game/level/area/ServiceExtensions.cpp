/*
 * Empties a registry and ends what it lists, for enemies by killing or by destroying, for the
 * player by destroying.
 */
#include "game/level/area/ServiceExtensions.h"

#include <vector>

#include "engine/scene/SceneObject.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/player/Player.h"

namespace hive {

void ServiceExtensions::CleanupWithDeleting(IEnemyStorage& storage, bool kill) {
    // A copy is walked, since removing enemies changes the storage's own list during the loop.
    std::vector<hf::Ref<Enemy>> snapshot = storage.Enemies();
    for (auto& ref : snapshot) {
        // An entry whose enemy is already gone has nothing left to kill or destroy.
        auto* enemy = ref.TryGet();
        if (!enemy) continue;
        if (kill) {
            enemy->DeathControl().Kill();
        } else {
            storage.RemoveEnemy(*enemy);
            if (!enemy->Object().IsDestroyed()) enemy->Object().Destroy();
        }
    }
}

void ServiceExtensions::CleanupWithDeleting(IPlayerService& playerService) {
    if (auto* player = playerService.Player(); player && !player->Object().IsDestroyed())
        player->Object().Destroy();
    // Runs even when the object was already destroyed, so the service never keeps a player past
    // this call.
    playerService.Cleanup();
}

}  // namespace hive
