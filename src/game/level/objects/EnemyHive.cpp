/*
 * Runs a hive that is filled up rather than shot down: its hp starts at 0, an item that reaches it
 * adds 1, and a full count blows it up. OnAwake leaves the live body showing with its collider
 * off; Activate resets the hp, hands it to the viewers and subscribes. After that a player
 * entering the watched trigger throws an item, its arrival heals the hp, and the Healed signal
 * leads through OnHealed to Explode, ThrowRewards and DeActivate.
 */
#include "game/level/objects/EnemyHive.h"

#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/data/ProbabilityExtensions.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/GameFactory.h"
#include "game/level/characters/TriggerObserver.h"
#include "game/level/objects/FillerProgressViewer.h"
#include "game/level/objects/PickableHpViewer.h"
#include "game/level/pickables/PickableItem.h"
#include "game/level/pickables/PickableThrower.h"
#include "game/level/player/Player.h"
#include "game/level/views/DamageIndicator.h"

namespace hive {

namespace {
// Items fly to this height above the hive's foot.
constexpr float ItemTargetHeight = 1.25f;
}  // namespace

void EnemyHive::Describe(hf::Fields& fields) {
    ScenarioObject::Describe(fields);
    fields.Optional("ICO", _ico);
    fields.Required("SpawnPoint", _spawnPoint);
    fields.Required("_triggerObserver", _triggerObserver);
    fields.Optional("_detonationProgressViewer", _detonationProgressViewer);
    fields.Required("_pickableHpViewer", _pickableHpViewer);
    fields.Optional("_pickableHp", _pickableHp);
    fields.Optional("_damageIndicator", _damageIndicator);
    fields.Required("_sphereCollider", _sphereCollider);
    fields.Required("_liveObject", _liveObject);
    fields.Required("_deadObject", _deadObject);
    fields.Optional("_explosionEfffect", _explosionEfffect);
    fields.Optional("_pickableRewards", _pickableRewards);
    fields.Optional("_itemThrowPreset", _itemThrowPreset);
    fields.Optional("_itemThrowTargets", _itemThrowTargets);
    fields.Optional("_itemThrowRandomDistance", _itemThrowRandomDistance);
    fields.Constructor(this, &EnemyHive::Constructor);
}

// Keeps only the addresses, so both services have to outlive the hive. Until this has run, the
// null checks below skip the sounds and the rewards.
void EnemyHive::Constructor(IGameFactory& gameFactory, ISoundEffectService& soundEffectService) {
    _gameFactory = &gameFactory;
    _soundEffectService = &soundEffectService;
}

void EnemyHive::OnAwake() {
    if (auto* viewer = _pickableHpViewer.TryGet()) viewer->Object().SetActive(false);
    if (auto* trigger = _triggerObserver.TryGet()) trigger->Object().SetActive(false);
    if (auto* filler = _detonationProgressViewer.TryGet()) filler->Object().SetActive(false);
    if (auto* explosion = _explosionEfffect.TryGet()) explosion->SetActive(false);
    SetBodyEnabled(false);
    if (auto* live = _liveObject.TryGet()) live->SetActive(true);
    if (auto* dead = _deadObject.TryGet()) dead->SetActive(false);
}

// Does nothing on a hive that is already active or already full. One that was switched off while
// alive can be activated again: it starts over from 0 hp, and Subscribe keeps the connections it
// has.
void EnemyHive::Activate() {
    if (IsActive || !IsAlive()) return;
    ScenarioObject::Activate();
    IsSpawnerActive = true;
    if (auto* trigger = _triggerObserver.TryGet()) trigger->Object().SetActive(true);
    if (auto* viewer = _pickableHpViewer.TryGet()) viewer->Object().SetActive(true);
    _pickableHp.SetTransform(&Object());
    // Reset before the Init calls below, so that the viewer and the indicator are handed an empty
    // count.
    _pickableHp.CurrentHp = 0;
    if (auto* viewer = _pickableHpViewer.TryGet()) viewer->Init(_pickableHp);
    if (auto* indicator = _damageIndicator.TryGet()) indicator->Init(_pickableHp);
    if (auto* filler = _detonationProgressViewer.TryGet()) filler->Init(*this);
    SetBodyEnabled(true);
    Subscribe();
    UpdateVisual();
}

// Listeners of the signal find IsActive already false, while IsSpawnerActive and the collider are
// still on. The connections stay, which is why OnWatchedEnter checks IsActive itself.
void EnemyHive::DeActivate() {
    IsActive = false;
    UpdateVisual();
    _deactivated.Raise(*this);
    IsSpawnerActive = false;
    SetBodyEnabled(false);
}

void EnemyHive::UpdateVisual() {
    const bool alive = IsAlive();
    if (auto* live = _liveObject.TryGet()) live->SetActive(alive);
    if (auto* dead = _deadObject.TryGet()) dead->SetActive(!alive);
}

void EnemyHive::OnObjectDestroyed() {
    UnSubscribe();
}

// The flag keeps a second activation from connecting twice, which would make one entry throw two
// items and one heal count as two hits.
void EnemyHive::Subscribe() {
    if (_isSubscribed) return;
    _isSubscribed = true;
    _healed = _pickableHp.Healed().Connect(*this, [this] { OnHealed(); });
    if (auto* trigger = _triggerObserver.TryGet())
        _triggerEnter =
            trigger->TriggerEnter().Connect(*this, [this](hf::Collider& c) { OnWatchedEnter(c); });
}

void EnemyHive::UnSubscribe() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _pickableHp.Healed().Disconnect(_healed);
    if (auto* trigger = _triggerObserver.TryGet()) trigger->TriggerEnter().Disconnect(_triggerEnter);
}

void EnemyHive::OnWatchedEnter(hf::Collider& other) {
    if (!IsAlive() || !IsActive) return;
    auto* player = other.Object().GetComponent<Player>();
    if (!player) return;
    auto& thrower = player->PickableThrower();
    // Asked before throwing: a player without the right item gets the viewer's refusal and nothing
    // is thrown.
    if (!thrower.CanThrow(_pickableHp.PickableItemTypeID)) {
        if (auto* viewer = _pickableHpViewer.TryGet()) viewer->CantAttack();
        return;
    }
    // The item arrives later, when the hive may be gone, so the callback holds a Ref and looks the
    // hive up again instead of capturing this.
    hf::Ref<EnemyHive> self(*this);
    thrower.ThrowItem(_pickableHp.PickableItemTypeID, Object().Position() + hf::Vec3(0, ItemTargetHeight, 0),
                      [self] {
                          if (auto* hive = self.TryGet()) hive->OnItemArrived();
                      });
}

void EnemyHive::OnItemArrived() {
    // Several items can be in flight at once. One that lands after the hive is full is ignored, so
    // it cannot set off a second explosion.
    if (!IsAlive()) return;
    if (_soundEffectService)
        _soundEffectService->TryPlaySound(&_soundEffectService->GameSoundsCollection().Hits, false);
    _pickableHp.Heal(1);
}

// The indicator reacts to every heal, the last one included; the steps after the IsAlive check run
// only once the hp is full. The trigger goes off before Completed is raised, so listeners find the
// hive closed to new items.
void EnemyHive::OnHealed() {
    if (auto* indicator = _damageIndicator.TryGet()) indicator->OnHit();
    if (IsAlive()) return;
    if (auto* viewer = _pickableHpViewer.TryGet()) viewer->Hide();
    if (auto* trigger = _triggerObserver.TryGet()) trigger->Object().SetActive(false);
    _completedEvent.Raise();
    Explode();
}

// Expects the hp to be full already: UpdateVisual picks the dead body from IsAlive, not from
// anything set here.
void EnemyHive::Explode() {
    if (auto* explosion = _explosionEfffect.TryGet()) explosion->SetActive(true);
    if (_soundEffectService)
        _soundEffectService->TryPlaySound(&_soundEffectService->GameSoundsCollection().MediumExplose, false);
    ThrowRewards();
    UpdateVisual();
    DeActivate();
}

// Moves from the target along the direction of (target.x + a, target.z + b), by r *
// randomDistance. For target (3, 0, 4), a = b = 0, r = 0.5 and randomDistance 2, the direction is
// (0.6, 0.8) and the distance 1, giving (3.6, 0, 4.8). The height is 0 whatever target.y is.
hf::Vec3 EnemyHive::RewardLandingPoint(hf::Vec3 target, int a, int b, float r, float randomDistance) {
    hf::Vec2 away(target.x + static_cast<float>(a), target.z + static_cast<float>(b));
    const float length = std::sqrt(away.x * away.x + away.y * away.y);
    // A sum near zero has no direction to normalize: target (2, 0, -3) with a = -2 and b = 3 would
    // divide by 0, so the item lands at the target's x and z instead.
    hf::Vec2 unit = length > 1e-5f ? away / length : hf::Vec2(0, 0);
    const float distance = r * randomDistance;
    return {target.x + unit.x * distance, 0, target.z + unit.y * distance};
}

void EnemyHive::ThrowRewards() {
    if (!_gameFactory) return;
    auto& random = hf::Random::Gameplay();
    for (const auto& reward : _pickableRewards) {
        for (int i = 0; i < reward.Count; ++i) {
            PickableItem& item = _gameFactory->CreatePickable(reward.TypeID, Object().Position());
            hf::Ref<hf::SceneObject> target = IEmumerableExtentions::Random(_itemThrowTargets, random);
            // A reward whose drawn target is null is thrown around the hive itself.
            const hf::Vec3 p = target ? target->Position() : Object().Position();
            // The upper bound is exclusive, so 11 gives draws up to 10. Each draw has its own
            // statement because C++ leaves the order of evaluating call arguments open, and a
            // different order would change the results for the same random sequence.
            const int a = random.Range(-10, 11);
            const int b = random.Range(-10, 11);
            const float r = random.Value();
            item.ThrowItem(_itemThrowPreset, RewardLandingPoint(p, a, b, r, _itemThrowRandomDistance));
        }
    }
}

void EnemyHive::SetBodyEnabled(bool enabled) {
    if (auto* body = _sphereCollider.TryGet()) body->SetEnabled(enabled);
}

}  // namespace hive
