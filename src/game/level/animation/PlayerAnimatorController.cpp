/*
 * Drives the player's animator from shots, clip events and the aim. A shot starts the attack
 * animation and the clip's end event stops it, while the frame update turns the body to the aim
 * and the legs around for backward running. `Init` has to come first: it adds the clip handlers
 * and, through the base class, connects the shot signal. Death stops the turning until the next
 * `Init`.
 */
#include "game/level/animation/PlayerAnimatorController.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/Time.h"
#include "game/level/animation/AnimationDispatcher.h"
#include "game/level/characters/Character.h"
#include "game/level/weapons/AttackControl.h"

namespace hive {

const uint32_t PlayerAnimatorController::MoveDirectionId = hf::Animator::StringToHash("MoveDirection");

namespace {
/// Interpolates between two angles the short way round.
float LerpAngle(float from, float to, float t) {
    // From 350 to 10 with t = 0.5 the difference is 20, so the result is 360, the same yaw as 0;
    // it is not wrapped. The clamp makes a long frame land on the target and not beyond it.
    return from + hf::DeltaAngle(from, to) * hf::Clamp01(t);
}
}  // namespace

void PlayerAnimatorController::Describe(hf::Fields& fields) {
    PersonageAnimatorController::Describe(fields);
    fields.Required("_attackControl", _attackControl);
    fields.Required("_bodyRoot", _bodyRoot);
    fields.Required("_legsRoot", _legsRoot);
    fields.Optional("_legsAngle", _legsAngle);
    fields.Optional("_bodyTurnSpeed", _bodyTurnSpeed);
    fields.Optional("_legsTurnSpeed", _legsTurnSpeed);
}

void PlayerAnimatorController::Init(Character& character) {
    AnimationObserver* observer = Observer();
    // The base class describes the observer as optional, but this driver needs it to learn when an
    // attack clip ends.
    if (!observer) throw hf::ArgumentNullError("_animationObserver");
    // The three handlers are made together, so one stands for all. Taking the old ones out keeps a
    // repeated `Init` from handling an event twice.
    if (_leftStep) {
        observer->RemoveHandler(_leftStep);
        observer->RemoveHandler(_rightStep);
        observer->RemoveHandler(_shotEnd);
    }
    // The steps have no sound yet; their handlers keep the clip events' contract.
    _leftStep = std::make_shared<AnimationEventHandler>(AnimationEvents::CharacterLeftStep, [] {});
    _rightStep = std::make_shared<AnimationEventHandler>(AnimationEvents::CharacterRightStep, [] {});
    _shotEnd = std::make_shared<AnimationEventHandler>(AnimationEvents::AttackEnd,
                                                       [this] { DoAnimation(AnimationTypeId::StopAttack); });
    observer->AddHandler(_leftStep);
    observer->AddHandler(_rightStep);
    observer->AddHandler(_shotEnd);
    _isDead = false;
    PersonageAnimatorController::Init(character);
}

void PlayerAnimatorController::Subscribe() {
    // `Init` may run again; a second connection would turn one shot into two attack requests.
    if (_isSubscribed) return;
    _attackControl->OnShot().Connect(this, &PlayerAnimatorController::OnShot);
    _isSubscribed = true;
}

void PlayerAnimatorController::UnSubscribe() {
    if (!_isSubscribed) return;
    // The attack control may be destroyed before this component, whose `OnDestroyed` also ends up
    // here.
    if (auto* attack = _attackControl.TryGet())
        attack->OnShot().Disconnect(this, &PlayerAnimatorController::OnShot);
    _isSubscribed = false;
}

void PlayerAnimatorController::OnShot() {
    DoAnimation(AnimationTypeId::Attack);
}

void PlayerAnimatorController::OnUpdate() {
    // A dead or stopped player keeps its last pose.
    auto* attack = _attackControl.TryGet();
    if (_isDead || !attack || !attack->IsActive()) return;
    hf::SceneObject* aim = attack->Aim();
    // Both a target and an aim object are needed; otherwise the yaw passed on is a 0 that goes
    // unused.
    bool hasTarget = attack->Target() && aim;
    TurnBodyAndLegs(hasTarget, hasTarget ? aim->EulerAngles().y : 0, GetTime().deltaTime);
}

void PlayerAnimatorController::TurnBodyAndLegs(bool hasTarget, float aimYaw, float deltaTime) {
    Character* character = OwnerCharacter();
    float playerYaw = character ? character->Object().EulerAngles().y : Object().EulerAngles().y;
    hf::Vec3 body = BodyRoot().EulerAngles();
    // With a target the body snaps to the aim. Without one it eases back: a turn speed of 10 and a
    // frame of 0.02 cover 0.2 of the remaining angle.
    float bodyYaw = hasTarget ? aimYaw : LerpAngle(body.y, playerYaw, _bodyTurnSpeed * deltaTime);
    BodyRoot().SetEulerAngles({body.x, bodyYaw, body.z});
    // The shortest angle between body and legs: yaws of 350 and 10 are 20 degrees apart.
    float apart = std::fabs(hf::DeltaAngle(playerYaw, bodyYaw));
    // With the default limit of 150, a player yaw of 0 and an aim yaw of 170 count as backward,
    // and an aim yaw of 100 as forward.
    bool backward = apart > _legsAngle;
    Animator().SetFloat(MoveDirectionId, backward ? -1.f : 1.f);
    // Without a target the legs head for 0 even while the body is still far from the player's yaw.
    float legsTarget = backward && hasTarget ? 180.f : 0.f;
    hf::Vec3 legs = LegsRoot().LocalEulerAngles();
    LegsRoot().SetLocalEulerAngles(
        {legs.x, LerpAngle(legs.y, legsTarget, _legsTurnSpeed * deltaTime), legs.z});
}

void PlayerAnimatorController::OnDeath() {
    _isDead = true;
    // The flag set above stops `OnUpdate` from turning the body away from the legs again.
    BodyRoot().SetRotation(LegsRoot().Rotation());
    // Layer 2 exists only from three layers up; with fewer, the weights stay as they are.
    if (Animator().LayerCount() >= 3) {
        Animator().SetLayerWeight(0, 0);
        Animator().SetLayerWeight(1, 0);
        Animator().SetLayerWeight(2, 1);
    }
}

}  // namespace hive
