/*
 * Pushes living enemies near the player away when the perk service reports a change or a cut scene
 * completes. Both signals lead to the same KnockBack, which asks physics for colliders on the
 * enemy layer around the player.
 */
#include "game/level/player/KnockBackAfterLevelUp.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/enemies/TranslateKnockBack.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/scenario/LevelTasksProcessor.h"

namespace hive {

KnockBackAfterLevelUp::KnockBackAfterLevelUp(hf::SceneObject& playerTransform,
                                             ILevelLoopService& levelLoopService)
    : _playerTransform(&playerTransform), _levelLoopService(levelLoopService) {
    // Tied to this object: once the player and its knockback are gone, the level's events skip it.
    _levelLoopService.LevelPerkService().Changed.Connect(*this, [this] { KnockBack(); });
    _levelLoopService.TasksProcessor().OnCutSceneCompleted.Connect(*this, [this] { KnockBack(); });
}

void KnockBackAfterLevelUp::KnockBack() {
    hf::SceneObject* player = _playerTransform.TryGet();
    // A signal can arrive when the player is gone or already marked as destroyed.
    if (!player || player->IsDestroyed()) return;
    hf::Vec3 center = player->Position();
    auto& physics = player->GetRuntime().Module<hf::Physics>();
    for (hf::Collider* collider : physics.OverlapSphere(center, Radius, hf::LayerBit(hf::layer::Enemies))) {
        auto* enemy = collider->Object().GetComponent<IEnemy>();
        if (!enemy || !enemy->IsAlive() || !enemy->Transform()) continue;
        // Looked up on the object that Transform gives; an enemy without this component is passed
        // over.
        auto* knockBack = enemy->Transform()->GetComponent<IKnockBack>();
        if (!knockBack) continue;
        hf::Vec3 away = enemy->Transform()->Position() - center;
        // Keeps the push level and its strength independent of distance: with the player at the
        // origin, an enemy at (3, 1, 4) is pushed along (0.6, 0, 0.8) times Power.
        away.y = 0;
        knockBack->Push(hf::Normalized(away) * Power);
    }
}

}  // namespace hive
