/*
 * Runs an enemy from set-up to removal. `Init` builds the parts that need only the object, then
 * `InitEnemy` applies the static data, places the figure and starts its brain. From then on
 * `OnFrame` ticks the brain unless the enemy is dead or asleep, and the brain's events come back
 * as attack animations. Death stops the brain, drops the pickups, notifies the listeners and
 * starts the destroy waiter.
 */
#include "game/level/enemies/Enemy.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/core/Prefetch.h"
#include "engine/core/Random.h"
#include "engine/navigation/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/data/StaticDataService.h"
#include "game/level/GameFactory.h"
#include "game/level/animation/AnimationDispatcher.h"
#include "game/level/animation/PersonageAnimatorController.h"
#include "game/level/area/PlayerService.h"
#include "game/level/characters/AgentFollow.h"
#include "game/level/characters/Health.h"
#include "game/level/enemies/EnemyDestroyWaiter.h"
#include "game/level/enemies/EnemyFreezeControl.h"
#include "game/level/enemies/EnemyMaterialControl.h"
#include "game/level/enemies/SurfaceFinder.h"
#include "game/level/loop/ILevelLoopService.h"
#include "game/level/loop/LevelSoftEventsController.h"
#include "game/level/pickables/PickableBag.h"
#include "game/level/pickables/ThrowConfig.h"
#include "game/level/player/Player.h"
#include "game/level/spawning/EnemyCalculator.h"
#include "game/level/spawning/IEnemyService.h"
#include "game/level/views/DamageIndicator.h"
#include "game/level/views/EnemyPickableBagView.h"
#include "game/level/views/HealthView.h"

namespace hive {

Enemy::Enemy() = default;
Enemy::~Enemy() = default;

void Enemy::Describe(hf::Fields& fields) {
    Character::Describe(fields);
    fields.Required("FreezeControl", _freezeControl);
    fields.Required("MaterialControl", _materialControl);
    fields.Required("_agentFollow", _agentFollow);
    fields.Required("_destroyWaiter", _destroyWaiter);
    fields.Required("_animationDispatcher", _animationDispatcher);
    fields.Required("_damageIndicator", _damageIndicator);
    fields.Required("_bodyCollider", _bodyCollider);
    fields.Optional("_healthView", _healthView);
    fields.Required("_pickableBagView", _pickableBagView);
    fields.Constructor(this, &Enemy::Constructor);
}

void Enemy::Constructor(IEnemyService& enemyService, IGameFactory& gameFactory, IPlayerService& playerService,
                        IEnemyCalculator& enemyCalculator) {
    _enemyService = &enemyService;
    _gameFactory = &gameFactory;
    _playerService = &playerService;
    _enemyCalculator = &enemyCalculator;
}

void Enemy::Init() {
    // On a second set-up the base calls the virtual `UnSubscribe`, which drops the old brain and
    // damage listeners before `InitEnemy` connects new ones.
    Character::Init();
    _pickableBag = std::make_unique<hive::PickableBag>();
    _surfaceFinder = std::make_unique<hive::SurfaceFinder>(Object());
    _pickableBagView->Init(*_pickableBag);
    _damageIndicator->Init(Health());
    _freezeControl->Init();
    _materialControl->Init(*this);
    if (auto* bar = _healthView.TryGet()) bar->Init(Health());
}

void Enemy::InitEnemy(const hive::EnemyStaticData& enemyStaticData, Player* player, float enemyPower,
                      hf::Vec3 position) {
    _enemyStaticData = &enemyStaticData;
    // `OnDeath` leaves the animator on unscaled time, so a new life has to put it back.
    if (auto* animator = AnimationDispatcher().Object().GetComponent<hf::Animator>())
        animator->SetUpdateMode(hf::AnimatorUpdateMode::Normal);
    // At least one point, since a health of zero counts as dead: 20 at power 1.5 gives 30, while 1
    // at power 0.2 rounds to 0 and is raised to 1.
    Health().Init(std::max(hf::RoundToInt(enemyStaticData.StartHealth * static_cast<double>(enemyPower)), 1));
    _brain = std::make_unique<EnemyBrain>(*this, player);
    // The agent takes the new place only while it is off.
    AgentFollow().Disable();
    Object().SetPosition(position);
    AgentFollow().Enable();
    _brain->Enable();
    _bodyCollider->SetEnabled(true);
    // Lets `OnFrame` run and tells `UnSubscribe` that there is a health listener to remove.
    _initialized = true;
    Health().DamageRecieved().Connect(this, &Enemy::OnDamageRecieved);
    _brain->BrainEvent.Connect(this, &Enemy::OnBrainEvent);
    if (PersonageAnimatorController* animator = AnimatorController())
        animator->SetAttackSpeed(StaticData()->Balance().EnemiesDefaults.EnemyAttackAnimationSpeedMult);
    // The drawn factor multiplies the object's present scale and is held at 0.5 or more, so a draw
    // of 0.3 counts as 0.5.
    float size = hf::Random::Gameplay().Range(enemyStaticData.SizeRange.x, enemyStaticData.SizeRange.y);
    Object().SetLocalScale(Object().LocalScale() * std::max(size, 0.5f));
}

void Enemy::OnDamageRecieved(int damage) {
    LevelLoopService()->SoftEventsController().OnCharacterDamaged(Health(), damage);
}

void Enemy::OnBrainEvent(EnemyBrain::ActionID eventTypeID) {
    switch (eventTypeID) {
        case EnemyBrain::ActionID::StartAttack:
            if (PersonageAnimatorController* animator = AnimatorController())
                animator->DoAnimation(AnimationTypeId::Attack);
            return;
        case EnemyBrain::ActionID::StopAttack:
            if (PersonageAnimatorController* animator = AnimatorController())
                animator->DoAnimation(AnimationTypeId::StopAttack);
            return;
        default:
            throw hf::ArgumentOutOfRangeError("eventTypeID");
    }
}

void Enemy::PutToSleep() {
    if (_brain) _brain->Disable();
    // Stops the routine of an earlier call first, so that two never poll for the same enemy.
    StopRoutine(_sleepRoutine);
    _sleepRoutine = StartRoutine(SleepRoutine());
}

void Enemy::WakeUp() {
    if (_brain) _brain->Enable();
    StopRoutine(_sleepRoutine);
    _sleepRoutine = {};
}

// Checks the player's distance four times a second rather than every frame. The wait comes first,
// so a missing player only delays the next check.
hf::Routine Enemy::SleepRoutine() {
    float wakeDistance = StaticData()->Balance().EnemiesDefaults.DistatnceToWakeUp;
    while (true) {
        co_await hf::Seconds{0.25};
        Player* player = _playerService ? _playerService->Player() : nullptr;
        if (!player) continue;
        hf::Vec3 delta = player->Object().Position() - Object().Position();
        // Height is left out: an offset of (3, 10, 4) counts as a distance of 5.
        if (glm::length(hf::Vec2(delta.x, delta.z)) < wakeDistance) {
            // Waking stops this routine; nothing may follow it here.
            WakeUp();
            co_return;
        }
    }
}

void Enemy::OnFrame() {
    if (!_initialized) return;
    // What the brain reads next lies in blocks of its own all over memory: ask for them together rather
    // than wait on each in turn.
    hf::PrefetchBytes(_surfaceFinder.get(), sizeof(hive::SurfaceFinder));
    hf::PrefetchBytes(_brain.get(), sizeof(EnemyBrain));
    hf::PrefetchBytes(_freezeControl.Token().get(), sizeof(hf::LifeToken));
    hf::PrefetchBytes(_freezeControl.RawUnchecked(), sizeof(EnemyFreezeControl));
    hf::PrefetchBytes(_agentFollow.Token().get(), sizeof(hf::LifeToken));
    hf::PrefetchBytes(_agentFollow.RawUnchecked(), sizeof(hive::AgentFollow));
    if (DeathControl().IsDead() || IsAsleep()) return;
    // The surface is refreshed before the brain ticks, so the brain works with this frame's
    // result.
    _surfaceFinder->Update();
    _brain->Tick();
}

// Reached through the base's connection to `Die`, because `OnDeath` is virtual.
void Enemy::OnDeath() {
    Character::OnDeath();
    if (_brain) _brain->Disable();
    _bodyCollider->SetEnabled(false);
    CreatePickable();
    // On unscaled time the death animation goes on even while game time is slowed or stopped.
    if (auto* animator = AnimationDispatcher().Object().GetComponent<hf::Animator>())
        animator->SetUpdateMode(hf::AnimatorUpdateMode::UnscaledTime);
    _onEnemyDeath.Raise(*this);
    if (_enemyService) _enemyService->OnEnemyKilled(*this);
    _deactivated.Raise(*this);
    // Started after all the notifications, so listeners are told before the waiter begins its
    // work.
    _destroyWaiter->Activate();
}

hf::Vec3 Enemy::ReachableLanding(hf::Vec3 from, hf::Vec3 to) const {
    // A carried item must land where the player can walk: one thrown past a wall could be neither
    // taken nor replaced. It stops a little short of the first edge of the walkable ground. An enemy
    // shoved off that ground (into a rock, over an edge) throws from the nearest point of it, and one that
    // stands where the player cannot go (on a crate's top) drops it at the nearest place the player can.
    auto* navigation = GetRuntime().FindModule<hf::Navigation>();
    // With no mesh to test against, the wanted landing is taken as it is.
    if (!navigation || !navigation->HasMesh()) return to;
    if (hf::Vec3 nearest; navigation->NearestPoint(from, ThrowFromReach, nearest)) from = nearest;
    hf::Vec3 landing = to;
    // A hit means that the straight way from the thrower to the landing leaves the walkable
    // ground.
    if (hf::NavMeshHit hit; navigation->Raycast(from, to, hit)) {
        hf::Vec3 back = from - hit.position;
        back.y = 0;
        const float length = glm::length(back);
        // Steps back from the edge toward the thrower: with a margin of 0.25, an edge 2 units away
        // gives a landing at 1.75. When the edge is within the margin, the step would pass the
        // thrower, so the item lands at `from`; this also avoids dividing by a length of zero.
        landing = length > ReachableMargin ? hit.position + back / length * ReachableMargin : from;
        landing.y = to.y;
    }
    if (Player* player = _playerService ? _playerService->Player() : nullptr) {
        // The path's last point shows how close the player can get. If it lies farther than the
        // margin from the landing, measured without height, the item goes there instead. An empty
        // path leaves the landing unchanged.
        std::vector<hf::Vec3> walk = navigation->FindPath(player->Object().Position(), landing);
        if (!walk.empty() &&
            glm::length(hf::Vec2(walk.back().x - landing.x, walk.back().z - landing.z)) > ReachableMargin)
            landing = walk.back();
    }
    return landing;
}

// Drops from two sources: at most one pickup rolled from the static data, then one item from every
// stocked container in the bag.
void Enemy::CreatePickable() {
    if (!_gameFactory || !_enemyStaticData) return;
    hf::Random& random = hf::Random::Gameplay();
    hf::Vec3 position = Object().Position();
    hf::SceneObject* parent = Object().Parent();

    // Entries equal in both type and chance are kept once, so a repeated entry gets no extra roll.
    // The same type with another chance stays separate.
    std::vector<EnemyPickableSpawnConfig> remaining;
    for (auto& config : _enemyStaticData->PickableSpawnConfigs) {
        bool seen = std::any_of(remaining.begin(), remaining.end(), [&](auto& r) {
            return r.TypeID == config.TypeID && r.ChanceToSpawn == config.ChanceToSpawn;
        });
        if (!seen) remaining.push_back(config);
    }
    while (!remaining.empty()) {
        // Draws the entries in random order and stops at the first success, so list order favours
        // none. With two entries at 0.5, each drops in 0.375 of cases and nothing drops in 0.25.
        size_t index = static_cast<size_t>(random.Range(0, static_cast<int>(remaining.size())));
        EnemyPickableSpawnConfig config = remaining[index];
        remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(index));
        if (random.Value() <= config.ChanceToSpawn) {
            // The throw ends where it starts, so this pickup appears on the spot.
            ThrowConfig toPlace(position);
            _gameFactory->CreatePickable(config.TypeID, position, parent ? *parent : Object(), &toPlace);
            break;
        }
    }

    if (!_pickableBag) return;
    // Removal waits until the loop is over, because changing the bag while its containers are
    // being walked could invalidate the iteration.
    std::vector<PickableItemTypeID> dropped;
    for (auto& container : _pickableBag->PickableContainers()) {
        if (container.Count <= 0) continue;
        int i = random.Range(-10, 11), j = random.Range(-10, 11);
        // Whole steps from -10 to 10 become a flat direction: 3 and 4 give (0.3, 0, 0.4),
        // normalized to (0.6, 0, 0.8). Two zeros have no direction to normalize, so the item is
        // aimed at the enemy's own position.
        hf::Vec3 direction(i * 0.1f, 0, j * 0.1f);
        if (i != 0 || j != 0) direction = glm::normalize(direction);
        // Between 0.5 and 1.5 units, before `ReachableLanding` shortens or moves the throw.
        float distance = 0.5f + random.Value();
        ThrowConfig around(ReachableLanding(position, position + direction * distance));
        _gameFactory->CreatePickable(container.TypeID, position, parent ? *parent : Object(), &around);
        dropped.push_back(container.TypeID);
    }
    for (auto type : dropped) _pickableBag->Remove(type, 1);
}

void Enemy::UnSubscribe() {
    Character::UnSubscribe();
    if (_brain) _brain->BrainEvent.Disconnect(this, &Enemy::OnBrainEvent);
    // Only a set-up enemy listens to its health; a bare one may lack it.
    if (_initialized) Health().DamageRecieved().Disconnect(this, &Enemy::OnDamageRecieved);
}

void Enemy::OnDestroyed() {
    // The base calls the virtual `UnSubscribe`, so the enemy has let go of its brain and health
    // before its listeners hear of the destruction.
    Character::OnDestroyed();
    // A killed enemy has raised `Deactivated` already; its object going raises it once more.
    _destroyed.Raise(*this);
    _deactivated.Raise(*this);
}

hf::SceneObject* Enemy::Transform() const {
    return IsDestroyed() ? nullptr : &Object();
}

std::string Enemy::ICO() const {
    return _enemyStaticData ? _enemyStaticData->ICO : std::string();
}

bool Enemy::IsAlive() const {
    return Health().Percent() > 0;
}

bool Enemy::IsBoss() const {
    return _enemyStaticData && _enemyStaticData->ClassID == EnemyClassID::Boss;
}

EnemyFreezeControl& Enemy::FreezeControl() const {
    return *_freezeControl;
}

// For callers that must cope with a freeze control that is gone: they get null, where
// `FreezeControl` dereferences the reference directly.
EnemyFreezeControl* Enemy::FreezeControlOrNull() const {
    return _freezeControl.TryGet();
}

EnemyMaterialControl& Enemy::MaterialControl() const {
    return *_materialControl;
}

AgentFollow& Enemy::AgentFollow() const {
    return *_agentFollow;
}

AnimationDispatcher& Enemy::AnimationDispatcher() const {
    return *_animationDispatcher;
}

}  // namespace hive
