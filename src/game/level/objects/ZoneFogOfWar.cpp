/*
 * Clears a bank of fog by speeding up and then stopping the particle effects in a described list,
 * which the `Collect` action fills from the object's children.
 */
#include "game/level/objects/ZoneFogOfWar.h"

#include "engine/assets/Fields.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace hive {

void ZoneFogOfWar::Describe(hf::Fields& fields) {
    ScenarioObject::Describe(fields);
    fields.Optional("_particleSystems", _particleSystems);
    fields.Action("Collect", this, &ZoneFogOfWar::Collect);
}

void ZoneFogOfWar::Activate() {
    for (auto& ref : _particleSystems) {
        auto* effect = ref.TryGet();
        // A reference that no longer resolves is skipped, so the remaining effects still stop.
        if (!effect) continue;
        effect->SetSimulationSpeed(ClearingSpeed);
        effect->Stop(false);
    }
}

void ZoneFogOfWar::Collect() {
    // Without this, a second run would list the same effects twice.
    _particleSystems.clear();
    for (auto* effect : Object().GetComponentsInChildren<hf::ParticleSystem>(true))
        _particleSystems.emplace_back(*effect);
}

}  // namespace hive
