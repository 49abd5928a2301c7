/*
 * Chooses the material for all of an enemy's renderers from its freeze state and the ground under
 * it. The choice is made again when the surface changes or the default look is requested.
 */
#include "game/level/enemies/EnemyMaterialControl.h"

#include "engine/assets/Fields.h"
#include "engine/core/Error.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/level/enemies/Enemy.h"
#include "game/level/enemies/EnemyFreezeControl.h"
#include "game/level/enemies/SurfaceFinder.h"

namespace hive {

void EnemyMaterialControl::Describe(hf::Fields& fields) {
    fields.Required("_renderers", _renderers);
    fields.Required("_defaultMaterial", _defaultMaterial);
    fields.Required("_outlineMaterial", _outlineMaterial);
    fields.Required("_freezeMaterial", _freezeMaterial);
    fields.Required("_damagedMaterial", _damagedMaterial);
}

void EnemyMaterialControl::Init(Enemy& enemy) {
    _enemy = &enemy;
    ApplyMaterial(DefaultMaterial());
    // The finder has to exist by now: without one, no connection is made and later surface changes
    // do not reach the body.
    if (auto* finder = enemy.SurfaceFinder())
        finder->SurfaceChanged.Connect(*this, [this] { ApplyMaterial(DefaultMaterial()); });
}

std::shared_ptr<const hf::Material> EnemyMaterialControl::DefaultMaterial() const {
    Enemy* enemy = _enemy.TryGet();
    EnemyFreezeControl* freeze = enemy ? enemy->FreezeControlOrNull() : nullptr;
    SurfaceFinder* finder = enemy ? enemy->SurfaceFinder() : nullptr;
    // Before Init, or with a part missing, the body's own material is used.
    if (!enemy || !freeze || !finder) return _defaultMaterial.Shared();
    // Tested before the surface, so a frozen enemy on dark ground shows the frost and not the
    // outline.
    if (freeze->Power() > 0) return _freezeMaterial.Shared();
    if (finder->SurfaceType() == SurfaceTypeID::DarkSurface) return _outlineMaterial.Shared();
    return _defaultMaterial.Shared();
}

void EnemyMaterialControl::SetMaterial(MaterialType materialType) {
    switch (materialType) {
        case MaterialType::Damage:
            ApplyMaterial(_damagedMaterial.Shared());
            return;
        case MaterialType::Freeze:
            ApplyMaterial(_freezeMaterial.Shared());
            return;
        case MaterialType::Default:
            // Resolved from the current state, so ending a hit flash on a frozen enemy brings back
            // the frost.
            ApplyMaterial(DefaultMaterial());
            return;
    }
    throw hf::ArgumentOutOfRangeError("materialType");
}

void EnemyMaterialControl::ApplyMaterial(const std::shared_ptr<const hf::Material>& material) {
    for (auto& ref : _renderers)
        if (auto* renderer = ref.TryGet()) renderer->SetMaterial(material);
}

}  // namespace hive
