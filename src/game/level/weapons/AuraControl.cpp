/*
 * Runs the aura as a repeating cycle: WorkRoutine grows the disc, waits for DamageRoutine, shrinks
 * the disc and sits out the cooldown. Init must come before Enable, since the calculator is
 * reached through the service it stores. `_radius` holds a diameter, which both the disc's scale
 * and the damage reach are taken from. ChangeScale keeps a single scale routine, so grow and
 * shrink replace each other.
 */
#include "game/level/weapons/AuraControl.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/level/characters/Health.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/enemies/EnemyFreezeControl.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/weapons/AttackControl.h"

namespace hive {

void AuraControl::Describe(hf::Fields& fields) {
    fields.Required("_auraTransform", _auraTransform);
    fields.Optional("_scaleTime", _scaleTime);
    fields.Optional("_scaleCurve", _scaleCurve);
}

EnergeticAuraCalculator& AuraControl::Calculator() const {
    return _levelLoopService->LevelPerkService().ProgressCalculator().EnergeticAura;
}

void AuraControl::Init(AttackControl& attackControl, ILevelLoopService& levelLoopService) {
    _attackControl = attackControl;
    _levelLoopService = &levelLoopService;
    _auraTransform->SetLocalScale(hf::Vec3(0));
    Object().SetActive(false);
    UpdateRadius();
    if (_isSubscribed) return;
    // Tied to this component, so the level's event skips it once the player is gone.
    _levelLoopService->LevelPerkService().Changed.Connect(this, &AuraControl::UpdateRadius);
    attackControl.WeaponEquipped().Connect(this, &AuraControl::OnWeaponEquipped);
    _isSubscribed = true;
}

void AuraControl::Enable() {
    Object().SetActive(true);
    if (_workRoutine.IsRunning()) throw hf::ArgumentError("_workCoroutine is not null");
    _isEnabled = true;
    _workRoutine = StartRoutine(WorkRoutine());
}

void AuraControl::UpdateRadius() {
    AttackControl* attackControl = _attackControl.TryGet();
    if (!attackControl) return;
    // With an attack radius of 5 and an aura radius of 0.6 the diameter is 2 * 5 * 0.6 = 6. A
    // value of 1.4 counts as 1 and gives 10.
    float target = 2 * attackControl->AttackRadius() * std::clamp(Calculator().AuraRadius(), 0.f, 1.f);
    if (_isEnabled && _isActive && std::fabs(target - _radius) > ResizeThreshold) ChangeScale(target);
    // Stored even when the disc is not resized, so the damage reach follows at once and the next
    // grow uses the new size.
    _radius = target;
}

void AuraControl::OnWeaponEquipped(Weapon&) {
    // A player made by a continue enables its aura before the gun sets the sphere's radius: the grow
    // that has begun must reach the gun's size, not the template's.
    bool growing = _isGrowing;
    UpdateRadius();
    if (growing && _isEnabled && !_isActive) Activate();
}

void AuraControl::Activate() {
    _isGrowing = true;
    ChangeScale(_radius, [this] {
        _isGrowing = false;
        _isActive = true;
    });
}

void AuraControl::DeActivate() {
    // A replaced grow never runs its completion, so the flag has to be cleared here.
    _isGrowing = false;
    ChangeScale(0, [this] { _isActive = false; });
}

void AuraControl::ChangeScale(float targetScale, std::function<void()> onComplete) {
    StopRoutine(_scaleRoutine);
    _scaleRoutine = StartRoutine(ScaleRoutine(targetScale, std::move(onComplete)));
}

hf::Routine AuraControl::ScaleRoutine(float targetScale, std::function<void()> onComplete) {
    // Starting from the present scale lets a new call take over halfway without a jump.
    hf::Vec3 start = _auraTransform->LocalScale();
    hf::Vec3 target(targetScale);
    float t = 0;
    float v = 0;
    while (v < 1) {
        t += GetTime().deltaTime;
        // With a scale time of 0.3, 0.15 seconds give 0.5. A time of zero finishes in one step and
        // avoids the division.
        v = _scaleTime > 0 ? hf::Clamp01(t / _scaleTime) : 1.f;
        float k = hf::Clamp01(_scaleCurve.Evaluate(v));
        if (auto* disc = _auraTransform.TryGet()) disc->SetLocalScale(start + (target - start) * k);
        co_await hf::NextFrame{};
    }
    if (onComplete) onComplete();
}

hf::Routine AuraControl::WorkRoutine() {
    while (_isEnabled) {
        Activate();
        co_await DamageRoutine();
        DeActivate();
        co_await hf::Seconds{Calculator().AuraCooldown()};
    }
    _workRoutine = {};
    // The object is hidden only on completion, so that the shrinking disc stays visible.
    ChangeScale(0, [this] { Object().SetActive(false); });
}

hf::Routine AuraControl::DamageRoutine() {
    float timer = 0;
    float duration = Calculator().AuraDuration();
    float tick = Calculator().DamageTickDelay();
    // Each tick is waited for before it counts: a duration of 1 with a tick of 0.3 strikes four
    // times, at 0.3, 0.6, 0.9 and 1.2. The tick must be above zero, or the loop would not end.
    while (timer < duration) {
        float slow = Calculator().EnemySlowPercent();
        co_await hf::Seconds{tick};
        timer += tick;
        AttackControl* attackControl = _attackControl.TryGet();
        if (!attackControl) co_return;
        std::vector<hf::Ref<IEnemy>> inReach;
        // Halving turns the diameter back into a reach, so 6 hits enemies up to 3 away.
        for (IEnemy* enemy : attackControl->GetEnemiesInRadius(_radius * 0.5f)) inReach.emplace_back(enemy);
        // A blow may kill and so change the candidates; the ones found are hit all the same.
        for (auto& member : inReach) {
            IEnemy* enemy = member.TryGet();
            if (!enemy) continue;
            if (slow > 0)
                if (auto* concrete = dynamic_cast<Enemy*>(enemy))
                    if (auto* freeze = concrete->FreezeControlOrNull()) freeze->Freeze(slow, 1);
            enemy->Health().ApplyDamage(Calculator().DamagePerTick());
        }
    }
}

}  // namespace hive
