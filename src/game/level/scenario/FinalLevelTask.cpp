/*
 * Plays the final cut scene on top of the base class's camera loop, with the game running instead
 * of frozen. Activation takes the player out of play and queues the living enemies; each update
 * then advances the camera and fires lasers at the front of the queue until it is empty.
 * Completion comes from the camera loop alone and does not wait for the queue.
 */
#include "game/level/scenario/FinalLevelTask.h"

#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "game/data/CollectionsStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/level/GameFactory.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/area/PlayerService.h"
#include "game/level/characters/Health.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/objects/ExtractionShuttle.h"
#include "game/level/perks/SpaceShipLaserProjectile.h"
#include "game/level/player/Player.h"
#include "game/level/scenario/CutSceneAct.h"
#include "game/level/spawning/IEnemyService.h"

namespace hive {

namespace {
// Rejects a plain cut scene act at construction, so the rest of the class can rely on the final
// act's shuttle field.
FinalAct& AsFinalAct(CutSceneAct& act) {
    auto* finalAct = dynamic_cast<FinalAct*>(&act);
    if (!finalAct) throw hf::InvalidOperationError("bad act");
    return *finalAct;
}
}  // namespace

FinalLevelTask::FinalLevelTask(IPickableStorage& pickableStorage, IPlayerService& playerService,
                               ICameraService& cameraService, CutSceneAct& cutSceneAct)
    : CutSceneLevelTask(pickableStorage, playerService, cameraService, cutSceneAct),
      _finalAct(AsFinalAct(cutSceneAct)) {}

void FinalLevelTask::ActivateTask() {
    CutSceneLevelTask::ActivateTask();
    if (auto* act = _finalAct.TryGet())
        if (auto* shuttle = act->Shuttle.TryGet()) shuttle->SetSoundEffectService(SoundEffectService());
    // The base activation has just set the time scale to 0, so this has to come after it; the
    // input that it disabled stays off.
    SetGameTimeScale(Act(), 1);
    if (Player* player = PlayerService().Player()) {
        player->DeactivatePlayer();
        player->UndeadControl().EnableUndead(0);
    }
    // The queue is filled once, here: enemies that appear later are not struck, and a repeated
    // activation starts from a fresh list.
    _enemies.clear();
    for (const auto& ref : LevelLoopService().EnemyService().EnemyStorage().Enemies()) {
        Enemy* enemy = ref.TryGet();
        if (!enemy) continue;
        const Health& health = enemy->Health();
        // The maximum is tested first because it is the divisor; an enemy with a maximum or a
        // current health of 0 is left out.
        if (health.MaxValue() > 0 && static_cast<float>(health.Value()) / health.MaxValue() > 0)
            _enemies.push_back(ref);
    }
}

void FinalLevelTask::UpdateTime() {
    CutSceneLevelTask::UpdateTime();
    if (!_enemies.empty()) Strike();
}

void FinalLevelTask::Strike() {
    // The added 1 guarantees at least one attempt in a frame, and the loop also stops as soon as
    // the queue runs out.
    int strikes = 1 + hf::Random::Gameplay().Range(0, 3);
    const hf::TemplateRef<>& prefab = StaticData().GamePrefabsCollection().SpaceShipLaserProjectile;
    for (int i = 0; i < strikes && !_enemies.empty(); ++i) {
        hf::Ref<Enemy> next = _enemies.front();
        // Removed before it is checked, so an enemy that died while waiting cannot block the queue
        // in later frames.
        _enemies.pop_front();
        Enemy* enemy = next.TryGet();
        // A gone or dead enemy ends this frame's strike; the next frame goes on with the queue.
        if (!enemy || enemy->IsDestroyed() || !enemy->Transform() || !enemy->IsAlive()) return;
        hf::SceneObject& laser = GameFactory().CreatePrefab(prefab.Object());
        auto* projectile = laser.GetComponent<SpaceShipLaserProjectile>();
        if (!projectile)
            throw hf::InvalidOperationError("the laser template has no SpaceShipLaserProjectile");
        // Damage is scaled to the target at twice its maximum health, so an enemy with a maximum
        // of 100 is given 200.
        projectile->Init(*enemy, 2.0f * static_cast<float>(enemy->Health().MaxValue()));
    }
}

}  // namespace hive
