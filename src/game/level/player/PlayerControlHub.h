#pragma once
// Chooses how the player moves: by the stick, by a navigation agent toward a target, or not at all.
#include "engine/scene/Component.h"

namespace hive {

class AgentFollow;
class PlayerMoveController;

class PlayerControlHub : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnLateFrame() override;

    void ActivateInputControl();
    void ActivateTriggerControl(hf::SceneObject& target);
    void FullDeactivate();

    hive::PlayerMoveController& PlayerMoveController() const { return *_moveController; }
    bool IsTriggerControl() const { return _triggerControl; }

private:
    void SetMoveColliderEnabled(bool enabled);

    hf::Ref<hive::PlayerMoveController> _moveController;
    hf::Ref<AgentFollow> _agentFollow;
    bool _triggerControl = false;
};

}  // namespace hive
