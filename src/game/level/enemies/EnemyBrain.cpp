/*
 * Runs one enemy's chase and bite. Each Tick advances the attack's countdown first, then either
 * lets the follower move at a scaled speed or stops it. The countdown decides when an attack
 * begins, while damage waits for the animation's "attack_hit". Attack starts and stops are passed
 * on through BrainEvent. Enable and Disable switch the follower and the attack together, and the
 * attack stays idle until the first Enable, although a new brain already ticks.
 */
#include "game/level/enemies/EnemyBrain.h"

#include <algorithm>

#include "engine/core/Prefetch.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "game/data/CameraExtensions.h"
#include "game/level/animation/AnimationDispatcher.h"
#include "game/level/characters/AgentFollow.h"
#include "game/level/characters/Health.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/enemies/EnemyFreezeControl.h"
#include "game/level/player/Player.h"
#include "game/level/spawning/EnemyCalculator.h"

namespace hive {

namespace {
constexpr float OffScreenSpeedMult = 2.3f;
constexpr float OffScreenMargin = 0.3f;
}  // namespace

EnemyAttackReflection::EnemyAttackReflection(Enemy& enemy, Character* target)
    : _target(target), _enemy(enemy) {}

EnemyAttackReflection::~EnemyAttackReflection() {
    StopListening();
}

const EnemyAttack& EnemyAttackReflection::EnemyAttack() const {
    return _enemy.EnemyStaticData()->EnemyAttack;
}

float EnemyAttackReflection::DistanceToTarget() const {
    auto* target = _target.TryGet();
    // A missing target counts as very far away, so it is outside any ordinary attack distance.
    if (!target) return 1e9f;
    return glm::distance(_enemy.Object().Position(), target->Object().Position());
}

bool EnemyAttackReflection::PlayerInRadius() const {
    return DistanceToTarget() < EnemyAttack().DistanceToAttack;
}

int EnemyAttackReflection::Damage() const {
    return _enemy.EnemyCalculator().EnemyDamageFor(_enemy.EnemyStaticData()->TypeID);
}

bool EnemyAttackReflection::GoodTarget() const {
    auto* target = _target.TryGet();
    return target && PlayerInRadius() && !target->DeathControl().IsDead() && target->Health().CanDamage();
}

// The target is checked again at the moment of the hit, so a player who left the reach after the
// attack began takes no damage.
void EnemyAttackReflection::TryMakeDamageToTarget() {
    if (GoodTarget()) _target->Health().ApplyDamage(Damage());
}

void EnemyAttackReflection::Activate() {
    EnemyBrainReflection::Activate();
    // The flag keeps a repeated Activate from connecting the handler twice.
    if (!_listening) {
        _enemy.AnimationDispatcher().OnTriggered.Connect(this, &EnemyAttackReflection::OnAnimationEvent);
        _listening = true;
    }
    _timer = EnemyAttack().AttackTime;
}

void EnemyAttackReflection::DeActivate() {
    EnemyBrainReflection::DeActivate();
    // Raised even when no attack is under way, so each Disable of the brain also sends StopAttack.
    StopAttackEvent.Raise();
    _isAttackInProgress = false;
    _timer = EnemyAttack().AttackTime;
    StopListening();
}

void EnemyAttackReflection::StopListening() {
    if (!_listening) return;
    _listening = false;
    // This also runs from the destructor, when the dispatcher may already be gone, hence the
    // lookup that can give null.
    if (auto* dispatcher = _enemy.AnimationDispatcherOrNull())
        dispatcher->OnTriggered.Disconnect(this, &EnemyAttackReflection::OnAnimationEvent);
}

void EnemyAttackReflection::OnAnimationEvent(const std::string& eventName) {
    if (eventName == "attack_hit") {
        TryMakeDamageToTarget();
    } else if (eventName == "attack_end") {
        StopAttackEvent.Raise();
        _isAttackInProgress = false;
        // The next count starts from the reload time instead of AttackTime. With a reload of 0.5
        // and an AttackTime of 1, a player who stays near faces the next attack after about 0.5 s,
        // but stepping out of reach puts the count back to 1.
        _timer = EnemyAttack().AttackReload;
    }
}

void EnemyAttackReflection::Thing() {
    if (!IsActive()) return;
    float dt = _enemy.GetTime().deltaTime;
    if (_attackStarted) {
        _timer = hf::MoveTowards(_timer, 0.f, dt);
        if (_timer <= 0) {
            _attackStarted = false;
            _isAttackInProgress = false;
            _timer = EnemyAttack().AttackTime;
        }
        return;
    }
    // Time in reach does not add up over visits: leaving after 0.9 s of a 1 s count restores the
    // full second.
    if (PlayerInRadius())
        _timer = hf::MoveTowards(_timer, 0.f, dt);
    else
        _timer = EnemyAttack().AttackTime;
    // The count can reach zero while the target cannot be damaged. It then rests there, and the
    // attack starts on the first frame the target becomes valid.
    if (GoodTarget() && _timer < 0.01f) {
        AttackEvent.Raise();
        _attackStarted = true;
        _isAttackInProgress = true;
    }
}

// The enemy needs its static data and its follower before this runs, since both are read here. A
// null player is accepted and leaves the follower without a target.
EnemyBrain::EnemyBrain(Enemy& enemy, Player* player)
    : _enemy(enemy), _target(player), _transform(&enemy.Object()) {
    _attackReflection = std::make_unique<EnemyAttackReflection>(enemy, player);
    Follower().SetDefaultSpeed(EnemyStaticData().MoveSpeed);
    Follower().SetTarget(player ? &player->Object() : nullptr);
    _attackReflection->AttackEvent.Connect(*this, [this] { BrainEvent.Raise(ActionID::StartAttack); });
    _attackReflection->StopAttackEvent.Connect(*this, [this] { BrainEvent.Raise(ActionID::StopAttack); });
    _isSubscribed = true;
}

EnemyBrain::~EnemyBrain() = default;

const EnemyStaticData& EnemyBrain::EnemyStaticData() const {
    return *_enemy.EnemyStaticData();
}

AgentFollow& EnemyBrain::Follower() const {
    return _enemy.AgentFollow();
}

float EnemyBrain::SpeedMult() const {
    float power = _enemy.FreezeControl().Power();
    // A power of 0.3 gives 0.7 of the speed, and a power of 1 or more gives 0, which holds the
    // enemy in place.
    return power <= 0 ? 1.f : 1.f - std::min(power, 1.f);
}

void EnemyBrain::Enable() {
    _enabled = true;
    Follower().Activate();
    Follower().ResetPath();
    _attackReflection->Activate();
}

void EnemyBrain::Disable() {
    _enabled = false;
    Follower().DeActivate();
    Follower().Stop();
    _attackReflection->DeActivate();
}

bool EnemyBrain::OffScreen() const {
    hf::Camera* camera = hf::Camera::Main(_enemy.GetRuntime());
    // Without a main camera the enemy counts as visible and gets no speed-up.
    if (!camera) return false;
    return !CameraExtensions::IsTargetVisible(*camera, _enemy, OffScreenMargin);
}

void EnemyBrain::Tick() {
    if (!_enabled) return;
    Player* player = _target.TryGet();
    if (!player || player->Object().IsDestroyed()) {
        Follower().Stop();
        return;
    }
    // The agent is read after the attack's count: ask for it first.
    const hf::Ref<hf::NavMeshAgent>& agent = Follower().AgentRef();
    hf::PrefetchBytes(agent.Token().get(), sizeof(hf::LifeToken));
    hf::PrefetchBytes(agent.RawUnchecked(), sizeof(hf::NavMeshAgent));
    // Must come before the check below, so that an attack starting in this frame also halts the
    // follower in this frame.
    _attackReflection->Thing();
    if (!_attackReflection->IsAttackInProgress() && !player->DeathControl().IsDead()) {
        Follower().Play();
        // Worked out anew each tick, so freezing and leaving the screen take effect at once. A
        // default speed of 2, off screen and frozen at 0.5, gives 2 * 2.3 * 0.5 = 2.3.
        float speed = Follower().DefaultSpeed() * (OffScreen() ? OffScreenSpeedMult : 1.f) * SpeedMult();
        Follower().SetSpeed(speed);
        return;
    }
    Follower().Stop();
}

}  // namespace hive
