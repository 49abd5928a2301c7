#pragma once
// The base of the scene pieces that a level's scenario switches on: doors, towers, markers, fog, the
// shuttle zone, hives, the landing capsule and the extraction shuttle.
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace hive {

/// What `ScenarioObject::Activate` does; scene data stores the number.
HF_ENUM(ActivationAction, int, JustActivate = 0, ActivateScriptAndObject = 1, DeactivateObject = 2)

/// A component placed in a level scene, inactive until an act or a camera shot activates it.
class ScenarioObject : public hf::Component {
public:
    using ActivationAction = hive::ActivationAction;

    void Describe(hf::Fields& fields) override;
    void OnCreated() final;
    void OnDestroyed() final;

    /// Run once when the object is created.
    virtual void OnAwake() {}
    /// Applies the activation action, then refreshes the look.
    virtual void Activate();
    virtual void DeActivate();
    virtual void UpdateVisual() {}
    /// Run when the object is destroyed.
    virtual void OnObjectDestroyed() {}

    bool IsActive = false;

protected:
    ActivationAction _activationAction = ActivationAction::JustActivate;
};

}  // namespace hive
