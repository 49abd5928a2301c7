/*
 * Removes a dead enemy after a delay, first handing its effect over to the level's root object so
 * that the effect is not destroyed along with the enemy.
 */
#include "game/level/enemies/EnemyDestroyWaiter.h"

#include "engine/assets/Fields.h"
#include "engine/scene/SceneObject.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/AreaObjects.h"
#include "game/level/weapons/VisualEffect.h"

namespace hive {

void EnemyDestroyWaiter::Describe(hf::Fields& fields) {
    fields.Optional("_timeToDestroy", _timeToDestroy);
    fields.Required("_destroyEffect", _destroyEffect);
    fields.Constructor(this, &EnemyDestroyWaiter::Constructor);
}

void EnemyDestroyWaiter::Constructor(IAreaContext& areaContext) {
    _areaContext = &areaContext;
}

void EnemyDestroyWaiter::Activate() {
    // Repeated calls while the wait is running neither restart nor double it.
    if (!_routine.IsRunning()) _routine = StartRoutine(Removal());
}

hf::Routine EnemyDestroyWaiter::Removal() {
    co_await hf::Seconds{_timeToDestroy};
    if (auto* effect = _destroyEffect.TryGet()) {
        hf::SceneObject& effectObject = effect->Object();
        effectObject.SetParent(&_areaContext->Objects().Root(), true);
        effectObject.SetActive(true);
        // The burst outlives the enemy, so it removes itself when it has played.
        effect->Play(&VisualEffect::DestroyEffect);
    }
    // Comes last, after the effect has left this object's hierarchy. With no effect present the
    // enemy is still removed.
    Object().Destroy();
}

}  // namespace hive
