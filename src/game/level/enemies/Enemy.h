#pragma once
// An enemy of the level: a character that chases the player, bites, and drops items when it dies.
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Signal.h"
#include "game/data/EnemyStaticData.h"
#include "game/level/characters/Character.h"
#include "game/level/characters/IAimTarget.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/enemies/EnemyBrain.h"

namespace hf {
class Collider;
}

namespace hive {

class AgentFollow;
class AnimationDispatcher;
class ChangeMaterialDamageIndicator;
class EnemyDestroyWaiter;
class EnemyFreezeControl;
class EnemyHealthView;
class EnemyMaterialControl;
class EnemyPickableBagView;
class IEnemyCalculator;
class IEnemyService;
class IGameFactory;
class IPlayerService;
class PickableBag;
class Player;
class SurfaceFinder;

/// Set up by the enemy service with `Init` and `InitEnemy`; each frame its brain chases and attacks.
class Enemy : public Character, public IAimTarget, public IEnemy {
public:
    static constexpr float Radius = 0.25f;

    Enemy();
    ~Enemy() override;

    void Describe(hf::Fields& fields) override;
    void Constructor(IEnemyService& enemyService, IGameFactory& gameFactory, IPlayerService& playerService,
                     IEnemyCalculator& enemyCalculator);
    void OnFrame() override;
    void OnDestroyed() override;

    void Init() override;
    void InitEnemy(const hive::EnemyStaticData& enemyStaticData, Player* player, float enemyPower,
                   hf::Vec3 position);
    void PutToSleep();
    void WakeUp();
    void UnSubscribe() override;
    void OnDeath() override;

    // IAimTarget and IEnemy.
    hf::SceneObject* Transform() const override;
    std::string ICO() const override;
    bool IsAlive() const override;
    bool VisibleOnScree() const override { return false; }
    hf::Signal<IAimTarget&>& Deactivated() override { return _deactivated; }
    EnemyFreezeControl& FreezeControl() const override;
    hive::Health& Health() const override { return Character::Health(); }
    hf::Signal<IEnemy&>& Destroyed() override { return _destroyed; }
    bool IsBoss() const override;
    float EnemyRadius() const override { return Radius; }

    /// The static data given at set-up, or null before.
    const hive::EnemyStaticData* EnemyStaticData() const { return _enemyStaticData; }
    /// Gives the type without the rest of the set-up, for registries that read only the type.
    void SetEnemyStaticData(const hive::EnemyStaticData& data) { _enemyStaticData = &data; }
    EnemyFreezeControl* FreezeControlOrNull() const;
    EnemyMaterialControl& MaterialControl() const;
    hive::AgentFollow& AgentFollow() const;
    hive::AnimationDispatcher& AnimationDispatcher() const;
    /// Null once the dispatcher's object is gone, as while the enemy's own object is freed.
    hive::AnimationDispatcher* AnimationDispatcherOrNull() const { return _animationDispatcher.TryGet(); }
    hive::PickableBag* PickableBag() const { return _pickableBag.get(); }
    hive::SurfaceFinder* SurfaceFinder() const { return _surfaceFinder.get(); }
    EnemyBrain* Brain() const { return _brain.get(); }
    IEnemyCalculator& EnemyCalculator() const { return *_enemyCalculator; }
    bool IsInitialized() const { return _initialized; }
    bool IsAsleep() const { return _sleepRoutine.IsRunning(); }

    /// Raised with the enemy when it dies; the enemy service removes it from the registry.
    hf::Signal<Enemy&>& OnEnemyDeath() { return _onEnemyDeath; }

private:
    /// How far short of the walkable ground's edge a carried item lands.
    static constexpr float ReachableMargin = 0.35f;
    /// How far an enemy shoved off the walkable ground looks for it to throw its items from.
    static constexpr float ThrowFromReach = 4.f;
    /// Where an item thrown from `from` towards `to` lands on ground the player can reach.
    hf::Vec3 ReachableLanding(hf::Vec3 from, hf::Vec3 to) const;
    void OnBrainEvent(EnemyBrain::ActionID eventTypeID);
    void OnDamageRecieved(int damage);
    void CreatePickable();
    hf::Routine SleepRoutine();

    hf::Ref<EnemyFreezeControl> _freezeControl;
    hf::Ref<EnemyMaterialControl> _materialControl;
    hf::Ref<hive::AgentFollow> _agentFollow;
    hf::Ref<EnemyDestroyWaiter> _destroyWaiter;
    hf::Ref<hive::AnimationDispatcher> _animationDispatcher;
    hf::Ref<ChangeMaterialDamageIndicator> _damageIndicator;
    hf::Ref<hf::Collider> _bodyCollider;
    hf::Ref<EnemyHealthView> _healthView;
    hf::Ref<EnemyPickableBagView> _pickableBagView;
    std::unique_ptr<hive::PickableBag> _pickableBag;
    std::unique_ptr<hive::SurfaceFinder> _surfaceFinder;
    IEnemyService* _enemyService = nullptr;
    IEnemyCalculator* _enemyCalculator = nullptr;
    std::unique_ptr<EnemyBrain> _brain;
    const hive::EnemyStaticData* _enemyStaticData = nullptr;
    bool _initialized = false;
    IGameFactory* _gameFactory = nullptr;
    IPlayerService* _playerService = nullptr;
    hf::RoutineHandle _sleepRoutine;
    hf::Signal<IAimTarget&> _deactivated;
    hf::Signal<IEnemy&> _destroyed;
    hf::Signal<Enemy&> _onEnemyDeath;
};

}  // namespace hive
