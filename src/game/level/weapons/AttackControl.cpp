/*
 * Keeps a list of the enemies inside the attack sphere, chooses one as the target and turns the
 * aim point toward it. Signals from the radius observer, the enemy storage and the enemies
 * themselves add and remove members, while FindNearestTarget prunes the dead, stores its choice in
 * `_target` and aims. OnFrame then keeps the aim on that target while the control is active.
 * Constructor must run before Init, and Init before perks or weapons can use the grenade and aura
 * controls. EquipWeapon gives the sphere its final radius.
 */
#include "game/level/weapons/AttackControl.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "game/data/StaticDataService.h"
#include "game/data/WeaponStaticData.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/GameFactory.h"
#include "game/level/area/AreaContext.h"
#include "game/level/area/EnemyStorage.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/perks/LevelPerkService.h"
#include "game/level/views/WeaponInfoView.h"
#include "game/level/weapons/AttackRadiusObserver.h"
#include "game/level/weapons/AuraControl.h"
#include "game/level/weapons/Weapon.h"

namespace hive {

namespace {
/// The straight distance in the plane at the point's height, less the enemy's own radius.
float FlatDistance(const IEnemy& enemy, hf::Vec3 from) {
    // Only the enemy's height is replaced, so an enemy at (3, 2, 4) with radius 0.5 is 5 - 0.5 =
    // 4.5 from the origin. The result is negative when the point lies inside the enemy's body.
    hf::Vec3 p = enemy.Transform()->Position();
    p.y = from.y;
    return glm::length(p - from) - enemy.EnemyRadius();
}

// The transform is tested along with the pointer because callers go straight on to read its
// position.
bool Present(const IEnemy* enemy) {
    return enemy && enemy->Transform();
}

/// An enemy seen through the registry; the registry holds the concrete class.
IEnemy* AsEnemy(Enemy& enemy) {
    return dynamic_cast<IEnemy*>(&enemy);
}
}  // namespace

// Only the info view may be absent, which is why EquipWeapon tests it and the other references are
// used directly.
void AttackControl::Describe(hf::Fields& fields) {
    fields.Required("_attackRadiusObserver", _attackRadiusObserver);
    fields.Optional("_weaponInfoView", _weaponInfoView);
    fields.Required("_auraControl", _auraControl);
    fields.Required("_weaponSlot", _weaponSlot);
    fields.Constructor(this, &AttackControl::Constructor);
}

void AttackControl::Constructor(IGameFactory& gameFactory, IAreaContext& areaContext,
                                IEnemyStorage& enemyStorage, ILevelLoopService& levelLoopService,
                                ISoundEffectService& soundEffectService) {
    // The services are kept as plain pointers and not owned. The enemy storage is still used in
    // UnSubscribe, so it has to outlive this component.
    _gameFactory = &gameFactory;
    _areaContext = &areaContext;
    _enemyStorage = &enemyStorage;
    _levelLoopService = &levelLoopService;
    _soundEffectService = &soundEffectService;
}

void AttackControl::Init() {
    hf::SceneObject& aim = GetRuntime().CreateObject("Aim", &Object());
    aim.SetLocalPosition({0, 1, 0});
    _aim = aim;
    // The grenade control has to exist before CheckControllersForUpdate, which uses it unchecked.
    // The aura's Init also comes first, because it hides the aura and would undo an earlier
    // Enable.
    _grenadeControl = std::make_unique<hive::GrenadeControl>(*this, *_gameFactory, *_levelLoopService);
    _auraControl->Init(*this, *_levelLoopService);
    Subscribe();
    CheckControllersForUpdate();
    _isInitialized = true;
}

void AttackControl::OnDestroyed() {
    UnSubscribe();
}

void AttackControl::Subscribe() {
    if (_isSubscribed) return;
    _attackRadiusObserver->OnEnemyEnter().Connect(this, &AttackControl::OnEnemyEnter);
    _attackRadiusObserver->OnEnemyExit().Connect(this, &AttackControl::OnEnemyExit);
    _enemyStorage->OnEnemyRemoved().Connect(this, &AttackControl::OnEnemyRemoved);
    // Tied to this component: the level's perk service drops the handler once the attack control is gone,
    // which also covers a perk service that a new level has replaced.
    _levelLoopService->LevelPerkService().Changed.Connect(this, &AttackControl::CheckControllersForUpdate);
    _isSubscribed = true;
}

void AttackControl::UnSubscribe() {
    if (!_isSubscribed) return;
    // The observer may be gone already when the player is torn down, so it is looked up again
    // here.
    if (auto* observer = _attackRadiusObserver.TryGet()) {
        observer->OnEnemyEnter().Disconnect(this, &AttackControl::OnEnemyEnter);
        observer->OnEnemyExit().Disconnect(this, &AttackControl::OnEnemyExit);
    }
    _enemyStorage->OnEnemyRemoved().Disconnect(this, &AttackControl::OnEnemyRemoved);
    // The perk service's handler is tied to this component and goes with it.
    for (auto& member : _enemiesInRadius)
        if (auto* enemy = member.TryGet())
            enemy->Destroyed().Disconnect(this, &AttackControl::OnEnemyDestroyed);
    _isSubscribed = false;
}

// Runs once from Init and again on each perk change, so every step first checks that its work is
// not done yet. For the aura this matters twice over, as Enable throws while its cycle runs.
void AttackControl::CheckControllersForUpdate() {
    auto& grenades = ProgressCalculator().Grenades;
    for (GrenadeTypeID type : {GrenadeTypeID::FragGrenade, GrenadeTypeID::AcidGrenade})
        if (grenades.IsGrenadeUnlocked(type) && !_grenadeControl->HasGrenade(type))
            _grenadeControl->AddGrenade(type);
    auto& aura = *_auraControl;
    if (!aura.IsEnabled() && ProgressCalculator().EnergeticAura.IsUnlocked()) aura.Enable();
}

void AttackControl::EquipWeapon(const WeaponStaticData& weaponStaticData) {
    if (_weapon) throw hf::ArgumentError("_weapon already created");
    hf::SceneObject& made = _gameFactory->CreatePrefab(weaponStaticData.Prefab.Object());
    auto* weapon = made.GetComponent<hive::Weapon>();
    if (!weapon) {
        // The new object is destroyed before the throw so that no stray instance stays in the
        // scene.
        made.Destroy();
        throw hf::ArgumentError(weaponStaticData.Name + "'s template has no weapon");
    }
    _weapon = weapon;
    made.SetParent(_weaponSlot.Get(), false);
    made.SetLocalPosition({0, 0, 0});
    weapon->Init(weaponStaticData, *this, *_areaContext);
    // The radius comes from the weapon's parameters, so it is read after the weapon's Init. It
    // must be set before `_weaponEquipped` fires, because the aura's handler computes its size
    // from AttackRadius().
    _attackRadiusObserver->SetRadius(weapon->Parameters().AttackRadius());
    if (auto* view = _weaponInfoView.TryGet()) view->Init(*weapon);
    _weaponEquipped(*weapon);
}

float AttackControl::AttackRadius() const {
    return _attackRadiusObserver->Radius();
}

int AttackControl::EnemiesInStorageCount() const {
    return _enemyStorage->EnemiesCount();
}

PerkProgressCalculator& AttackControl::ProgressCalculator() const {
    return _levelLoopService->LevelPerkService().ProgressCalculator();
}

float AttackControl::PriorityRadiusPercent() const {
    return _levelLoopService->StaticData().Balance().DefaultParameters.Player.AttackPriorityRadius;
}

// Compares stored addresses without resolving the references, so a match does not depend on
// whether the member can still be looked up.
bool AttackControl::Contains(const IEnemy& enemy) const {
    return std::any_of(_enemiesInRadius.begin(), _enemiesInRadius.end(),
                       [&](const hf::Ref<IEnemy>& m) { return m.RawUnchecked() == &enemy; });
}

// Does nothing for an enemy that is not a member, so the exit, storage and destroyed signals may
// report the same enemy in any order. `_target` is left alone here; AimToTarget notices the loss
// through Contains.
void AttackControl::Remove(IEnemy& enemy) {
    auto it = std::find_if(_enemiesInRadius.begin(), _enemiesInRadius.end(),
                           [&](const hf::Ref<IEnemy>& m) { return m.RawUnchecked() == &enemy; });
    if (it == _enemiesInRadius.end()) return;
    enemy.Destroyed().Disconnect(this, &AttackControl::OnEnemyDestroyed);
    _enemiesInRadius.erase(it);
}

void AttackControl::OnEnemyEnter(IEnemy& enemy) {
    // A repeated enter must not get through: it would connect a second handler and add a second
    // entry, while Remove takes out just one.
    if (!Present(&enemy) || Contains(enemy) || !enemy.IsAlive()) return;
    enemy.Destroyed().Connect(this, &AttackControl::OnEnemyDestroyed);
    _enemiesInRadius.emplace_back(&enemy);
}

void AttackControl::OnEnemyExit(IEnemy& enemy) {
    Remove(enemy);
}

void AttackControl::OnEnemyRemoved(Enemy& enemy) {
    if (auto* e = AsEnemy(enemy)) Remove(*e);
}

void AttackControl::OnEnemyDestroyed(IEnemy& enemy) {
    Remove(enemy);
}

// Besides returning the enemy, this rewrites the candidate list, sets `_target` and turns the aim.
// When it returns null, `_target` keeps its former value.
IEnemy* AttackControl::FindNearestTarget(float maxRadius, hf::Vec3 fromPosition) {
    if (_enemiesInRadius.empty()) return nullptr;
    // Members that died without leaving the registry go now.
    std::vector<hf::Ref<IEnemy>> alive;
    for (auto& member : _enemiesInRadius) {
        IEnemy* enemy = member.TryGet();
        if (Present(enemy) && enemy->IsAlive()) {
            alive.push_back(member);
        } else if (enemy) {
            // A dead enemy that still exists could signal later, so its handler goes together with
            // its entry.
            enemy->Destroyed().Disconnect(this, &AttackControl::OnEnemyDestroyed);
        }
    }
    // From here on each member resolves and is alive, which lets the loops below dereference
    // without checks.
    _enemiesInRadius = std::move(alive);

    // The setting is used as a fraction. With 0.4 and a maximum of 10, a boss is preferred as long
    // as nobody is nearer than 4; an enemy at 3 switches to the nearest-target rule.
    float priorityRadius = PriorityRadiusPercent() * maxRadius;
    bool someoneClose = std::any_of(_enemiesInRadius.begin(), _enemiesInRadius.end(),
                                    [&](auto& m) { return FlatDistance(*m, fromPosition) < priorityRadius; });
    if (!someoneClose) {
        for (auto& member : _enemiesInRadius) {
            if (!member->IsBoss()) continue;
            // The first boss in order of entry wins, by membership alone and without a comparison
            // with `maxRadius`.
            _target = member;
            // AimToTarget can call back into this method, but not here: the target was just set to
            // a living member, so its check passes.
            AimToTarget();
            return _target.TryGet();
        }
    }

    hf::Vec3 own = Object().Position();
    std::vector<std::pair<int, hf::Ref<IEnemy>>> inRange;
    for (auto& member : _enemiesInRadius) {
        // The range test measures from `fromPosition` to the enemy's edge, while the ranking below
        // measures from this object to the enemy's centre, height included.
        if (FlatDistance(*member, fromPosition) >= maxRadius) continue;
        double scaled = glm::length(member->Transform()->Position() - own) * 100.0;
        // Distances are ranked in whole hundredths, so 3.141 and 3.144 both give 314 and tie.
        // Casting a non-finite value to int is undefined, so it becomes INT_MIN, which sorts ahead
        // of finite distances.
        int key = std::isfinite(scaled) ? static_cast<int>(hf::RoundHalfToEven(scaled)) : INT_MIN;
        inRange.emplace_back(key, member);
    }
    if (inRange.empty()) return nullptr;
    // Of equal keys, min_element returns the first, so a tie goes to the enemy that entered
    // earlier.
    auto nearest =
        std::min_element(inRange.begin(), inRange.end(), [](auto& a, auto& b) { return a.first < b.first; });
    _target = nearest->second;
    AimToTarget();
    return _target.TryGet();
}

void AttackControl::AimToTarget() {
    if (_enemiesInRadius.empty()) {
        _target.Reset();
        return;
    }
    IEnemy* target = _target.TryGet();
    // A target that died or left the sphere is replaced at once, using the attack radius from the
    // perk calculator.
    if (!(target && target->IsAlive() && Contains(*target))) {
        _target.Reset();
        float radius = ProgressCalculator().Weapons.AttackRadius();
        target = FindNearestTarget(radius, Object().Position());
        if (!target) return;
    }
    hf::SceneObject* aim = _aim.TryGet();
    if (!aim) return;
    hf::Vec3 direction = target->Transform()->Position() - aim->Position();
    // Dropping the height keeps the aim level: an offset of (3, -1, 4) becomes (3, 0, 4) and then
    // the forward (0.6, 0, 0.8).
    direction.y = 0;
    // A target right above the aim point leaves the aim as it was.
    if (glm::length(direction) > 0.00001f) aim->SetForward(glm::normalize(direction));
}

void AttackControl::OnFrame() {
    if (!_isActive) return;
    if (_grenadeControl) _grenadeControl->Work();
    // This follows a target but does not pick the first one; that takes a call to
    // FindNearestTarget. Once AimToTarget finds no replacement, it rests until the next such call.
    if (_target && _weapon) AimToTarget();
}

// Searches the whole storage, so it also finds enemies outside the attack sphere. The pointers are
// plain and should not be kept past the enemies' lives.
std::vector<IEnemy*> AttackControl::GetEnemiesInRadius(float radius, hf::Vec3 fromPosition) const {
    std::vector<IEnemy*> found;
    for (auto& entry : _enemyStorage->Enemies()) {
        Enemy* enemy = entry.TryGet();
        IEnemy* e = enemy ? AsEnemy(*enemy) : nullptr;
        if (Present(e) && e->IsAlive() && FlatDistance(*e, fromPosition) < radius) found.push_back(e);
    }
    return found;
}

std::vector<IEnemy*> AttackControl::GetEnemiesInRadius(float radius) const {
    std::vector<IEnemy*> found;
    hf::Vec3 own = Object().Position();
    for (auto& member : _enemiesInRadius) {
        IEnemy* e = member.TryGet();
        if (!Present(e)) continue;
        hf::Vec3 p = e->Transform()->Position();
        // Measures to the enemy's centre, unlike the other overload. An enemy 5 away with a body
        // radius of 0.5 is missed here for a radius of 4.8, but found there, as 4.5 is below 4.8.
        if (hf::FlatDistance(p, own) <= radius) found.push_back(e);
    }
    return found;
}

IEnemy* AttackControl::GetRandomEnemyInRadius() const {
    std::vector<IEnemy*> alive;
    for (auto& member : _enemiesInRadius)
        if (IEnemy* e = member.TryGet(); Present(e) && e->IsAlive()) alive.push_back(e);
    // With nobody alive there is no valid index to draw, so this has to come before the random
    // call.
    if (alive.empty()) return nullptr;
    return alive[static_cast<size_t>(hf::Random::Gameplay().Range(0, static_cast<int>(alive.size())))];
}

}  // namespace hive
