/*
 * Swaps the lamp's material according to IsActive. The base class calls UpdateVisual at the end of
 * Activate and DeActivate, so the lamp follows both.
 */
#include "game/level/objects/Tower.h"

#include "engine/assets/Fields.h"
#include "engine/render/Renderer.h"

namespace hive {

void Tower::Describe(hf::Fields& fields) {
    ScenarioObject::Describe(fields);
    fields.Required("_lightMeshRenderer", _lightMeshRenderer);
    fields.Required("_offMaterial", _offMaterial);
    fields.Required("_onMaterial", _onMaterial);
}

void Tower::UpdateVisual() {
    _lightMeshRenderer->SetMaterial(IsActive ? _onMaterial.Shared() : _offMaterial.Shared());
}

}  // namespace hive
