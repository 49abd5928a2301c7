/*
 * Two activities run side by side on one target. OnFrame flies the drone, towards the target if
 * there is one and otherwise to its offset beside the player, while AttackRoutine finds a target,
 * waits, fires a volley and sits out the reload. Either may pick or drop the target, and both do
 * so through SetTarget, which also moves the destruction signal over. The drone neither flies nor
 * fires before Init, which creates the aim object that steering and shooting share.
 */
#include "game/level/weapons/Drone.h"

#include <algorithm>

#include "engine/assets/Fields.h"
#include "engine/assets/Instantiate.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/feedback/SoundEffectService.h"
#include "game/level/characters/IDamageable.h"
#include "game/level/characters/IEnemy.h"
#include "game/level/player/Player.h"
#include "game/level/weapons/AttackControl.h"
#include "game/level/weapons/Bullet.h"
#include "game/level/weapons/Weapon.h"

namespace hive {

namespace {
bool Present(const IEnemy* enemy) {
    return enemy && enemy->Transform();
}

float Yaw(const hf::SceneObject& object) {
    return object.EulerAngles().y;
}
}  // namespace

void Drone::Describe(hf::Fields& fields) {
    fields.Optional("_moveSpeed", _moveSpeed);
    fields.Optional("_aimSpeed", _aimSpeed);
    fields.Optional("_upOffset", _upOffset);
    fields.Required("_shadow", _shadow);
    fields.Required("_shotPoint", _shotPoint);
    fields.Optional("_speedMultCurve", _speedMultCurve);
    fields.Optional("_speedLerpDistance", _speedLerpDistance);
    fields.Required("_bulletPrefab", _bulletPrefab);
    fields.Required("_soundPreset", _soundPreset);
    fields.Optional("_blades", _blades);
    fields.Optional("_bladesSpeed", _bladesSpeed);
    fields.Constructor(this, &Drone::Constructor);
}

void Drone::Constructor(ISoundEffectService& soundEffectService) {
    _soundEffectService = &soundEffectService;
}

void Drone::Init(Player& player) {
    _player = player;
    NewOffset();
    hf::SceneObject& playerObject = player.Object();
    Object().SetParent(playerObject.Parent());
    Object().SetPosition(playerObject.Position() + _offset);
    hf::SceneObject& aim = GetRuntime().CreateObject("Aim", &Object());
    aim.SetLocalPosition({0, 0, 0});
    _aimingTransform = aim;
    StartRoutine(AttackRoutine());
}

// Normalising keeps only the direction of the drawn pair. Drawing 3 and 4 with a random value of
// 0.5 gives (0.6, 0, 0.8) times 2, a place 1.2 across and 1.6 along from the player, raised by
// _upOffset.
void Drone::NewOffset() {
    auto& random = hf::Random::Gameplay();
    int a = random.Range(-20, 21);
    int b = random.Range(-20, 21);
    hf::Vec3 v = hf::Normalized({0.1f * a, 0, 0.1f * b});
    float r = random.Value() + 1.5f;
    _offset = v * r + hf::Vec3(0, _upOffset, 0);
}

IEnemy* Drone::FindNearestTarget(float maxRadius, hf::Vec3 fromPosition) {
    Player* player = _player.TryGet();
    return player ? player->AttackControl().FindNearestTarget(maxRadius, fromPosition) : nullptr;
}

void Drone::UpdateWeapon(const WeaponParameters& weapon) {
    _weapon = std::make_shared<WeaponParameters>(weapon);
}

void Drone::DestroyDrone() {
    Object().SetActive(false);
}

void Drone::OnSuccessAttack(IDamageable& damageable, Bullet& bullet) {
    Player* player = _player.TryGet();
    if (hive::Weapon* weapon = player ? player->AttackControl().Weapon() : nullptr)
        weapon->OnSuccessAttack(damageable, bullet);
}

IEnemy* Drone::Target() const {
    IEnemy* target = _target.TryGet();
    return Present(target) ? target : nullptr;
}

void Drone::SetTarget(IEnemy* enemy) {
    // The old enemy is let go first, so choosing the same enemy again still ends with one
    // connection.
    if (IEnemy* old = _target.TryGet()) old->Destroyed().Disconnect(this, &Drone::OnTargetDestroyed);
    _target = enemy;
    if (enemy) enemy->Destroyed().Connect(this, &Drone::OnTargetDestroyed);
}

void Drone::OnTargetDestroyed(IEnemy& enemy) {
    enemy.Destroyed().Disconnect(this, &Drone::OnTargetDestroyed);
    if (_target.RawUnchecked() == &enemy) _target.Reset();
}

// The search is centred on the player at height 0, not on the drone. Finding nobody leaves the old
// target in place, even a dead one.
void Drone::Search() {
    Player* player = _player.TryGet();
    if (!player) return;
    hf::Vec3 p = player->Object().Position();
    if (IEnemy* found = FindNearestTarget(_weapon->AttackRadius, {p.x, 0, p.z})) SetTarget(found);
}

void Drone::OnFrame() {
    float dt = GetTime().deltaTime;
    for (auto& blade : _blades)
        if (hf::SceneObject* propeller = blade.TryGet())
            propeller->SetLocalRotation(propeller->LocalRotation() *
                                        hf::AngleAxis(_bladesSpeed * dt, hf::axis::Up));
    Player* player = _player.TryGet();
    if (!player) return;
    hf::Vec3 p = player->Object().Position();
    hf::Vec3 d = Object().Position();
    IEnemy* target = Target();
    if (!target || !target->IsAlive()) {
        Search();
        target = Target();
    }
    if (target)
        FollowTarget(p, target->Transform()->Position());
    else
        FollowPlayer(p);
    if (hf::SceneObject* shadow = _shadow.TryGet()) shadow->SetPosition({d.x, p.y + 0.05f, d.z});
}

// With _speedLerpDistance at 3, a goal 1.5 away reads the curve at 0.5 and one 3 or more away
// reads it at 1. A setting of 0 or less skips the division and reads it at 1.
float Drone::SpeedMult(hf::Vec3 goal) const {
    float distance = glm::length(Object().Position() - goal);
    float share = _speedLerpDistance > 0 ? std::clamp(distance / _speedLerpDistance, 0.f, 1.f) : 1.f;
    return _speedMultCurve.Evaluate(share);
}

// Eases the engine towards 1 while the goal is more than 1 away and towards 0 once it is near. A
// frame of 0.02 s closes 4% of the gap, so from rest it goes 0.04, 0.0784 and on; the clamp stops
// long frames from overshooting.
void Drone::UpdateEngine(hf::Vec3 goal) {
    float far = glm::length(Object().Position() - goal) > 1 ? 1.f : 0.f;
    _moveEngine += (far - _moveEngine) * std::clamp(2 * GetTime().deltaTime, 0.f, 1.f);
}

// Callers point the aim object first, since its yaw is what the body turns to. Facing 350 with the
// aim at 10, a fraction of 0.5 turns the drone 10 degrees, the short way round; pitch and roll are
// reset to 0.
void Drone::TurnToAim(float fraction) {
    float yaw = Yaw(Object());
    float toward = yaw + hf::DeltaAngle(yaw, Yaw(*_aimingTransform)) * std::clamp(fraction, 0.f, 1.f);
    Object().SetEulerAngles({0, toward, 0});
}

void Drone::FollowPlayer(hf::Vec3 playerPosition) {
    float dt = GetTime().deltaTime;
    hf::Vec3 goal = playerPosition + _offset;
    _aimingTransform->LookAt(goal);
    float m = SpeedMult(goal);
    TurnToAim(m * _aimSpeed * dt);
    UpdateEngine(goal);
    // It flies the way it faces, so it swings round to its place rather than sliding there.
    Object().SetPosition(Object().Position() + Object().Forward() * (_moveSpeed * _moveEngine * m * dt));
}

void Drone::FollowTarget(hf::Vec3 playerPosition, hf::Vec3 targetPosition) {
    float dt = GetTime().deltaTime;
    _aimingTransform->LookAt(targetPosition);
    float c = glm::length(playerPosition - targetPosition);
    // Out of the player's reach, the target is dropped and the drone stays put for this frame.
    if (c > _weapon->AttackRadius) {
        SetTarget(nullptr);
        return;
    }
    hf::Vec3 u = hf::Normalized(targetPosition - playerPosition);
    // The goal is on the line from player to target, TargetGap short of the target: with both at
    // the same height and 10 apart, it is 7 from the player. Closer than 3, the factor turns
    // negative and the goal falls on the player's far side.
    hf::Vec3 goal{playerPosition.x + u.x * (c - TargetGap), _upOffset,
                  playerPosition.z + u.z * (c - TargetGap)};
    float m = SpeedMult(goal);
    TurnToAim(m * _aimSpeed * 2 * dt);
    UpdateEngine(goal);
    Object().SetPosition(hf::MoveTowards(Object().Position(), goal, dt * m * _moveEngine * _moveSpeed));
}

hf::Routine Drone::AttackRoutine() {
    co_await hf::NextFrame{};
    while (true) {
        while (true) {
            if (!Target()) Search();
            if (Target()) {
                co_await hf::Seconds{AimWait};
                break;
            }
            co_await hf::Seconds{SearchWait};
        }
        // The target may have gone during the wait, and Volley uses it without a check.
        if (!Target()) continue;
        Volley();
        float timer = 0;
        float progress = 0;
        while (progress < 1) {
            timer += GetTime().deltaTime;
            // Read anew each frame, so UpdateWeapon also affects a reload under way. A cooldown of
            // 0 or less still waits one frame.
            float cooldown = _weapon->ReloadCooldown;
            progress = cooldown > 0 ? std::clamp(timer / cooldown, 0.f, 1.f) : 1.f;
            co_await hf::NextFrame{};
        }
        // OnFrame replaces a dead target only when its search finds another, so one can last until
        // here. Dropping it sends the drone back to the player, at a new offset.
        if (IEnemy* target = Target(); target && !target->IsAlive()) {
            NewOffset();
            SetTarget(nullptr);
        }
    }
}

void Drone::Volley() {
    IEnemy* target = Target();
    float spread = _weapon->ShotFunnel;
    int count = _weapon->BulletsPerShot;
    // Each bullet takes the middle of its own slice: a funnel of 1 with 4 bullets gives offsets
    // -0.375, -0.125, 0.125 and 0.375. A single bullet gets 0 and flies straight at the target.
    float step = count >= 2 ? spread / static_cast<float>(count) : 0.f;
    float start = count >= 2 ? -spread / 2 : 0.f;
    _aimingTransform->LookAt(target->Transform()->Position());
    _soundEffectService->TryPlaySound(&_soundPreset, false);
    hf::Vec3 d = Object().Position();
    for (int i = 0; i < count; ++i) {
        // Hits by earlier bullets take the shared count below 0, and Bullet::Init shows the flash
        // line for any count but 0, so it is reset before each bullet.
        _weapon->BulletForce.BulletPenetrationAmount = 0;
        float offset = start + step * (static_cast<float>(i) + 0.5f);
        hf::Vec3 q = _aimingTransform->TransformPoint({offset, 0, 1});
        MakeBullet(_shotPoint->Position(), hf::Normalized(q - d));
    }
}

void Drone::MakeBullet(hf::Vec3 position, hf::Vec3 direction) {
    hf::InstantiateOptions options;
    options.parent = Object().Parent();
    options.position = position;
    options.rotation = hf::FromToRotation(direction, hf::axis::Forward);
    hf::SceneObject& made = hf::Instantiate(_bulletPrefab.Object(), options);
    auto* bullet = made.GetComponent<Bullet>();
    // This pointer leads to the force but shares ownership of the whole weapon record, so bullets
    // in flight keep the old record alive after UpdateWeapon replaces it.
    bullet->Init(*this, std::shared_ptr<BulletForce>(_weapon, &_weapon->BulletForce));
    hf::Ref<Drone> self = this;
    bullet->Fire(direction, [self](IDamageable& damageable, Bullet& hit) {
        // Bullets may outlive the drone that fired them.
        if (Drone* drone = self.TryGet()) drone->OnSuccessAttack(damageable, hit);
    });
}

}  // namespace hive
