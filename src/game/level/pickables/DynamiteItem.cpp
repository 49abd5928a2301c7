/*
 * Dynamite that can be picked up only while the current level task calls for it. CanBePicked asks
 * the tasks processor anew on each call, so the answer changes as the scenario moves on. Around a
 * throw the item switches its own target highlight off and on again, and being drawn in ends its
 * effects and raises _deactivated.
 */
#include "game/level/pickables/DynamiteItem.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "game/data/PickableItemsCollection.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/TargetPointsController.h"
#include "game/level/scenario/DestroyEnemyHiveTask.h"
#include "game/level/scenario/LevelTask.h"
#include "game/level/scenario/LevelTasksProcessor.h"

namespace hive {

void DynamiteItem::Describe(hf::Fields& fields) {
    PickableItem::Describe(fields);
    fields.Optional("_effects", _effects);
    fields.Optional("_exploseEffect", _exploseEffect);
    fields.Constructor(this, &DynamiteItem::Constructor);
}

void DynamiteItem::Constructor(ILevelLoopService& levelLoopService) {
    _levelLoopService = &levelLoopService;
    // The explosion effect is kept hidden from the start.
    if (auto* effect = _exploseEffect.TryGet()) effect->Object().SetActive(false);
}

bool DynamiteItem::CanBePicked() const {
    // Without the level service there is no task to ask about, so the answer is no.
    if (!PickableItem::CanBePicked() || !_levelLoopService) return false;
    // Dynamite stays on the ground until a hive waits for it or the scenario waits for it in the bag.
    auto* task = _levelLoopService->TasksProcessor().CurrentLevelTask();
    // No current task also means no. For tasks other than a hive one, the start condition decides.
    return task && (dynamic_cast<DestroyEnemyHiveTask*>(task) ||
                    task->StartCondition() == TaskStartCondition::DynamiteInBag);
}

void DynamiteItem::OnItemMagnet() {
    PickableItem::OnItemMagnet();
    if (auto* effects = _effects.TryGet()) effects->SetActive(false);
    // Raised last, so listeners find the base step done and the effects off.
    _deactivated.Raise(*this);
}

void DynamiteItem::OnThrowStart() {
    if (_levelLoopService) _levelLoopService->TargetPointsController().StopHighlightTarget(*this);
}

void DynamiteItem::OnThrowEnd() {
    if (_levelLoopService) _levelLoopService->TargetPointsController().StartHighlightTarget(*this);
}

std::string DynamiteItem::ICO() const {
    return StaticData().Ico;
}

}  // namespace hive
