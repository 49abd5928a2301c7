/*
 * Toggles a particle marker with each activation and switches it off when the player reaches it.
 */
#include "game/level/objects/GoIndicator.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "game/level/player/Player.h"

namespace hive {

void GoIndicator::Describe(hf::Fields& fields) {
    ScenarioObject::Describe(fields);
    fields.Required("_particleSystem", _particleSystem);
}

void GoIndicator::OnAwake() {
    _particleSystem->Stop();
}

// Flips IsActive itself instead of calling the base method, so a second call hides the marker.
void GoIndicator::Activate() {
    bool wasActive = IsActive;
    IsActive = !IsActive;
    if (wasActive)
        _particleSystem->Stop();
    else
        _particleSystem->Play();
}

void GoIndicator::OnTriggerEnter(hf::Collider& other) {
    // Without the IsActive check, a player crossing a hidden marker would switch it on.
    if (!IsActive || !other.Object().GetComponentInParent<Player>()) return;
    Activate();
}

}  // namespace hive
