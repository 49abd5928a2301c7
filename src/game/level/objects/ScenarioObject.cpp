/*
 * Passes the engine's create and destroy calls, final in this class, on to the OnAwake and
 * OnObjectDestroyed hooks, and applies the configured action on Activate. Activate and DeActivate
 * both end in UpdateVisual, where a subclass can draw its state from IsActive.
 */
#include "game/level/objects/ScenarioObject.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/scene/SceneObject.h"

namespace hive {

void ScenarioObject::Describe(hf::Fields& fields) {
    fields.Optional("_activationAction", _activationAction);
}

void ScenarioObject::OnCreated() {
    OnAwake();
}

void ScenarioObject::OnDestroyed() {
    OnObjectDestroyed();
}

void ScenarioObject::Activate() {
    switch (_activationAction) {
        case ActivationAction::JustActivate:
            IsActive = true;
            break;
        case ActivationAction::ActivateScriptAndObject:
            IsActive = true;
            Object().SetActive(true);
            break;
        case ActivationAction::DeactivateObject:
            // IsActive is left as it was, so UpdateVisual still sees the earlier state.
            Object().SetActive(false);
            break;
        default:
            // A stored number outside the three actions ends here, before UpdateVisual runs.
            throw hf::ArgumentOutOfRangeError("_activationAction");
    }
    UpdateVisual();
}

void ScenarioObject::DeActivate() {
    // Clears the flag only; the scene object itself is not switched off.
    IsActive = false;
    UpdateVisual();
}

}  // namespace hive
