/*
 * Throw starts the flight and hands the thrower a callback, which runs the virtual MakeDamage of
 * the actual grenade kind. The frag kind hurts the enemies in its radius, the acid kind leaves a
 * puddle, and both then call the base MakeDamage, which frees the explosion effect and destroys
 * the grenade. That base call has to come last, because the kinds still use the grenade's
 * position, parent or effect before it.
 */
#include "game/level/weapons/GrenadeItem.h"

#include <vector>

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/data/CollectionsStaticData.h"
#include "game/data/StaticDataService.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/AreaObjects.h"
#include "game/level/characters/Health.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/pickables/PickableItemThrow.h"
#include "game/level/weapons/AcidPuddle.h"

namespace hive {

void GrenadeItem::Describe(hf::Fields& fields) {
    fields.Required("_thrower", _thrower);
    fields.Required("_exploseEffect", _exploseEffect);
    fields.Constructor(this, &GrenadeItem::Constructor);
}

void GrenadeItem::Constructor(IStaticDataService& staticData, ILevelLoopService& levelLoopService,
                              IAreaContext& areaContext, ISoundEffectService& soundEffectService) {
    _staticData = &staticData;
    _levelLoopService = &levelLoopService;
    _areaContext = &areaContext;
    _soundEffectService = &soundEffectService;
    // The effect stays switched off during the flight; the base MakeDamage switches it on.
    _exploseEffect->Object().SetActive(false);
}

GrenadeParametersCalculator& GrenadeItem::Progress() const {
    return _levelLoopService->LevelPerkService().ProgressCalculator().Grenades;
}

const GrenadeStaticData& GrenadeItem::GrenadeStaticData() const {
    return _staticData->GrenadeStaticData();
}

void GrenadeItem::Throw(hf::Vec3 targetPos) {
    _soundEffectService->TryPlaySound(&_soundEffectService->GameSoundsCollection().ThrowItem, false);
    // The callback holds a bare pointer to this grenade, so it may only run while the grenade
    // exists.
    _thrower->ThrowItem(targetPos, [this] { MakeDamage(); });
}

void GrenadeItem::MakeDamage() {
    if (auto* effect = _exploseEffect.TryGet()) {
        // The blast outlives the grenade; its system removes its object once it has faded.
        hf::SceneObject& effectObject = effect->Object();
        effectObject.SetParent(&_areaContext->Objects().Root(), true);
        effectObject.SetActive(true);
    }
    Object().Destroy();
}

void FragGrenadeItem::Describe(hf::Fields& fields) {
    // The base call registers the thrower, the effect and the Constructor that fills in the
    // services; MakeDamage depends on all of them.
    GrenadeItem::Describe(fields);
    fields.Optional("_damageLayerMask", _damageLayerMask);
}

void FragGrenadeItem::MakeDamage() {
    SoundEffectService().TryPlaySound(&SoundEffectService().GameSoundsCollection().MediumExplose, false);
    float radius = Progress().FragGrenadeExplosionRadius();
    auto& physics = GetRuntime().Module<hf::Physics>();
    // Gathered first: a blow that kills may switch colliders off while the list is walked. An enemy with
    // two colliders in the blast is hurt twice.
    std::vector<hf::Ref<IEnemy>> hit;
    for (hf::Collider* collider : physics.OverlapSphere(Object().Position(), radius, _damageLayerMask))
        if (auto* enemy = collider->Object().GetComponent<IEnemy>()) hit.emplace_back(enemy);
    int damage = Progress().FragGrenadeExplosionDamage();
    // An enemy can be gone or dead by its turn, for instance when its first collider's blow killed
    // it, so both are checked again before each blow.
    for (auto& member : hit)
        if (IEnemy* enemy = member.TryGet(); enemy && enemy->IsAlive()) enemy->Health().ApplyDamage(damage);
    // The blast is drawn for the base radius; a perk-widened blast looks as wide as it hurts.
    float baseRadius = GrenadeStaticData().GrenadeParameters.FragGrenadeParameters.ExplosionRadius;
    // A base radius of 2 widened to 3 scales the effect by 1.5. A base of 0 would divide by zero,
    // so the effect then keeps its size.
    if (auto* effect = ExploseEffect(); effect && baseRadius > 0)
        effect->Object().SetLocalScale(effect->Object().LocalScale() * (radius / baseRadius));
    GrenadeItem::MakeDamage();
}

void AcidGrenadeItem::Describe(hf::Fields& fields) {
    GrenadeItem::Describe(fields);
    fields.Required("_puddlePrefab", _puddlePrefab);
    fields.Required("_puddleSound", _puddleSound);
}

void AcidGrenadeItem::MakeDamage() {
    SoundEffectService().TryPlaySound(&_puddleSound, false);
    hf::Vec3 at = Object().Position();
    hf::InstantiateOptions options;
    // The puddle goes under the grenade's parent, not the grenade itself, so it stays when the
    // grenade is destroyed.
    options.parent = Object().Parent();
    // Only the spot across the ground is taken from the grenade. The height is fixed just above 0
    // and the rotation is identity, so a grenade that tumbled in flight does not tilt the puddle.
    options.position = hf::Vec3(at.x, 0.05f, at.z);
    options.rotation = hf::Quat(1, 0, 0, 0);
    AcidPuddle& puddle = hf::Instantiate(*_puddlePrefab.Get(), options);
    puddle.Init(Progress().GetPuddleParameters());
    GrenadeItem::MakeDamage();
}

}  // namespace hive
