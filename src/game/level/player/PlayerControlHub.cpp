/*
 * Switches the player between stick movement, walking behind a navigation follower, and standing
 * still. Under trigger control the follower is detached and walks by itself, and OnLateFrame
 * copies its position to the player and turns the player toward the target. Returning to input
 * control parks the follower under the player again.
 */
#include "game/level/player/PlayerControlHub.h"

#include "engine/assets/Fields.h"
#include "engine/physics/Collider.h"
#include "game/level/characters/AgentFollow.h"
#include "game/level/player/PlayerMoveController.h"

namespace hive {

void PlayerControlHub::Describe(hf::Fields& fields) {
    fields.Required("_moveController", _moveController);
    fields.Required("_agentFollow", _agentFollow);
}

void PlayerControlHub::SetMoveColliderEnabled(bool enabled) {
    // A move controller without a collider is accepted and left as it is.
    if (auto* collider = _moveController->Object().GetComponent<hf::Collider>())
        collider->SetEnabled(enabled);
}

void PlayerControlHub::ActivateInputControl() {
    _moveController->Activate();
    hf::SceneObject& follower = _agentFollow->Object();
    follower.SetActive(false);
    follower.SetParent(&Object());
    SetMoveColliderEnabled(true);
    _triggerControl = false;
}

void PlayerControlHub::ActivateTriggerControl(hf::SceneObject& target) {
    // An inactive mover sets no velocity in its physics steps, so it does not work against the
    // positions copied from the follower.
    _moveController->DeActivate();
    SetMoveColliderEnabled(false);
    hf::SceneObject& follower = _agentFollow->Object();
    follower.SetActive(true);
    _agentFollow->SetTarget(&target);
    _agentFollow->SetSpeed(5);
    _agentFollow->ResetPath();
    _agentFollow->Activate();
    // Under the player's parent the follower walks on its own and the player follows it.
    follower.SetParent(Object().Parent());
    _triggerControl = true;
}

void PlayerControlHub::FullDeactivate() {
    _moveController->DeActivate();
    _agentFollow->Object().SetActive(false);
}

void PlayerControlHub::OnLateFrame() {
    if (!_triggerControl) return;
    _agentFollow->Play();
    hf::SceneObject& follower = _agentFollow->Object();
    Object().SetPosition(follower.Position());
    hf::SceneObject* target = _agentFollow->Target();
    if (!target) return;
    hf::Vec3 toTarget = target->Position() - Object().Position();
    // Standing on the target leaves no direction to look in, so the rotation is kept.
    if (glm::length(toTarget) < hf::Epsilon) return;
    hf::Quat current = Object().Rotation();
    hf::Quat look = hf::LookRotation(toTarget, hf::axis::Up);
    // A quaternion and its negative are the same rotation; matching the signs makes the blend
    // below turn the short way.
    if (glm::dot(current, look) < 0) look = -look;
    Object().SetRotation(glm::normalize(current * 0.9f + look * 0.1f));
}

}  // namespace hive
