#pragma once
// The drone: hovers near the player, chases the enemy nearest to the player and fires volleys at it.
#include <memory>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Curve.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/data/Parameters.h"
#include "game/data/SoundPreset.h"
#include "game/level/characters/IAttacker.h"

namespace hive {

class Bullet;
class IDamageable;
class IEnemy;
class ISoundEffectService;
class Player;

/// Fights on the player's side: its bullets pass the player's colliders and hit through the main weapon.
class Drone : public hf::Component, public IAttacker {
public:
    static constexpr float TargetGap = 3;
    static constexpr float AimWait = 0.1f;
    static constexpr float SearchWait = 0.5f;

    void Describe(hf::Fields& fields) override;
    void Constructor(ISoundEffectService& soundEffectService);
    void OnFrame() override;

    /// Takes its place beside the player and starts looking for targets.
    void Init(Player& player);
    /// The player's search with the same arguments, which also sets the player's target.
    IEnemy* FindNearestTarget(float maxRadius, hf::Vec3 fromPosition) override;
    AttackerTypeID AttackerType() const override { return AttackerTypeID::Player; }
    void UpdateWeapon(const WeaponParameters& weapon);
    /// Switches the drone off; its routines stop with it.
    void DestroyDrone();
    /// A hit of one of its bullets, handled as the main weapon's.
    void OnSuccessAttack(IDamageable& damageable, Bullet& bullet);

    IEnemy* Target() const;
    hf::Vec3 Offset() const { return _offset; }
    float MoveEngine() const { return _moveEngine; }
    const WeaponParameters& Weapon() const { return *_weapon; }

private:
    hf::Routine AttackRoutine();
    void NewOffset();
    void Search();
    void SetTarget(IEnemy* enemy);
    void OnTargetDestroyed(IEnemy& enemy);
    void FollowPlayer(hf::Vec3 playerPosition);
    void FollowTarget(hf::Vec3 playerPosition, hf::Vec3 targetPosition);
    float SpeedMult(hf::Vec3 goal) const;
    void UpdateEngine(hf::Vec3 goal);
    void TurnToAim(float fraction);
    void Volley();
    void MakeBullet(hf::Vec3 position, hf::Vec3 direction);

    float _moveSpeed = 10;
    float _aimSpeed = 5;
    float _upOffset = 5;
    hf::Ref<hf::SceneObject> _shadow;
    hf::Ref<hf::SceneObject> _shotPoint;
    hf::Curve _speedMultCurve = hf::Curve::Linear();
    float _speedLerpDistance = 3;
    hf::TemplateRef<Bullet> _bulletPrefab;
    SoundPreset _soundPreset;
    std::vector<hf::Ref<hf::SceneObject>> _blades;
    float _bladesSpeed = 1000;
    float _moveEngine = 0;
    hf::Ref<Player> _player;
    hf::Vec3 _offset{0};
    hf::Ref<hf::SceneObject> _aimingTransform;
    // Shared with the bullets in flight, which all spend the one record's penetration.
    std::shared_ptr<WeaponParameters> _weapon = std::make_shared<WeaponParameters>();
    hf::Ref<IEnemy> _target;
    ISoundEffectService* _soundEffectService = nullptr;
};

}  // namespace hive
