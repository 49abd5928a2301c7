/*
 * Runs a puddle that grows, damages those inside at intervals, shrinks and destroys itself. One
 * routine drives these phases in order and starts a second one for the damage ticks. Trigger
 * callbacks maintain the list of damageables inside, which the ticks read and prune. The list is
 * also filled while the puddle grows, so those who stepped in early are hit by the first tick.
 */
#include "game/level/weapons/AcidPuddle.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/level/characters/Character.h"
#include "game/level/characters/IDamageable.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/player/Player.h"

namespace hive {

namespace {
/// Still in the world: an object being destroyed counts as gone at once, before its removal.
bool Present(IDamageable* damageable) {
    hf::SceneObject* transform = damageable ? damageable->Transform() : nullptr;
    return transform && !transform->IsDestroyed();
}
}  // namespace

void AcidPuddle::Describe(hf::Fields& fields) {
    fields.Optional("_layerMask", _layerMask);
    fields.Optional("_scalingTime", _scalingTime);
    fields.Optional("_scaleCurve", _scaleCurve);
}

void AcidPuddle::Init(const AcidPuddleParameters& parameters) {
    // Copied, because the routines read the parameters long after this call returns.
    _parameters = parameters;
    StartRoutine(Life());
}

void AcidPuddle::Deactivate() {
    Object().Destroy();
}

// The lifetime covers only the damaging phase. With a lifetime of 5 s and the default scaling
// time, the puddle lasts about 0.3 + 5 + 0.525 s.
hf::Routine AcidPuddle::Life() {
    co_await Scaling(true);
    float timer = 0;
    float value = 0;
    _damageRoutine = StartRoutine(DamageTicks());
    while (value < 1) {
        timer += GetTime().deltaTime;
        value = std::clamp(timer / _parameters.PuddleLifetime, 0.f, 1.f);
        co_await hf::NextFrame{};
    }
    // The tick routine loops without end, so it must be stopped here or the shrinking puddle would
    // still hurt.
    _damageRoutine.Stop();
    co_await Scaling(false);
    Deactivate();
}

hf::Routine AcidPuddle::Scaling(bool growing) {
    const hf::Vec3 full = hf::Vec3(1) * _parameters.PuddleSize;
    const hf::Vec3 from = growing ? hf::Vec3(0) : full;
    const hf::Vec3 to = growing ? full : hf::Vec3(0);
    const float duration = growing ? _scalingTime : _scalingTime * ShrinkTimeMult;
    float t = 0;
    while (t < duration) {
        t += GetTime().deltaTime;
        // Time is clamped before the curve and the result after it, so a long last frame or a
        // curve that leaves 0..1 cannot push the scale past its two ends. Shrinking runs the same
        // curve forward with the ends swapped.
        float k = std::clamp(_scaleCurve.Evaluate(std::clamp(t / duration, 0.f, 1.f)), 0.f, 1.f);
        Object().SetLocalScale(from + (to - from) * k);
        co_await hf::NextFrame{};
    }
}

hf::Routine AcidPuddle::DamageTicks() {
    const int damage = hf::RoundToInt(_parameters.DamagePerTick);
    while (true) {
        // The wait comes first, so the first blow falls one full delay after the growth ends.
        co_await hf::Seconds{_parameters.TickDelay};
        // Those who are gone or dead leave the set; a blow that kills may also make others leave, so the
        // walk goes over a copy and skips whoever has left meanwhile.
        std::vector<hf::Ref<IDamageable>> members;
        for (auto& member : _inRadius) {
            IDamageable* damageable = member.TryGet();
            // Whoever cannot be damaged at this tick is dropped, and returns to the list only
            // through a new trigger entry.
            if (Present(damageable) && damageable->CanDamage()) members.push_back(member);
        }
        _inRadius = members;
        for (auto& member : members) {
            IDamageable* damageable = member.TryGet();
            if (Present(damageable) && Contains(*damageable)) damageable->ApplyDamage(damage);
        }
    }
}

std::vector<IDamageable*> AcidPuddle::InRadius() const {
    std::vector<IDamageable*> found;
    for (auto& member : _inRadius)
        if (IDamageable* damageable = member.TryGet()) found.push_back(damageable);
    return found;
}

bool AcidPuddle::Matches(const hf::SceneObject& character) const {
    switch (_layerMask) {
        case DamageLayerMask::Enemies:
            return character.GetComponent<Enemy>() != nullptr;
        case DamageLayerMask::Player:
            return character.GetComponent<Player>() != nullptr;
    }
    // Reached only if the field holds a number outside the enum.
    throw hf::ArgumentOutOfRangeError("_layerMask");
}

bool AcidPuddle::Contains(const IDamageable& damageable) const {
    // Compares addresses only, so a stored reference is never followed and may point to something
    // already gone.
    return std::any_of(_inRadius.begin(), _inRadius.end(),
                       [&](const hf::Ref<IDamageable>& m) { return m.RawUnchecked() == &damageable; });
}

void AcidPuddle::Remove(const IDamageable& damageable) {
    auto it = std::find_if(_inRadius.begin(), _inRadius.end(),
                           [&](const hf::Ref<IDamageable>& m) { return m.RawUnchecked() == &damageable; });
    // Finding nothing is normal: characters of the other kind also leave the trigger without ever
    // having been listed.
    if (it != _inRadius.end()) _inRadius.erase(it);
}

void AcidPuddle::OnTriggerEnter(hf::Collider& other) {
    auto* damageable = other.Object().GetComponent<IDamageable>();
    // A character with several colliders enters more than once but is listed once, so a tick hurts
    // it a single time.
    if (!damageable || Contains(*damageable)) return;
    hf::SceneObject* transform = damageable->Transform();
    // The kind is checked on the damageable's own transform, as the collider may sit on a
    // different object.
    if (!transform || !transform->GetComponent<Character>()) return;
    if (Matches(*transform)) _inRadius.emplace_back(damageable);
}

void AcidPuddle::OnTriggerExit(hf::Collider& other) {
    if (auto* damageable = other.Object().GetComponent<IDamageable>()) Remove(*damageable);
}

}  // namespace hive
