#pragma once
// A signal tower whose light the scenario turns on.
#include "engine/assets/AssetStore.h"
#include "engine/render/Material.h"
#include "game/level/objects/ScenarioObject.h"

namespace hf {
class MeshRenderer;
}

namespace hive {

/// Its lamp shows the on material while the tower is active, the off material otherwise.
class Tower : public ScenarioObject {
public:
    void Describe(hf::Fields& fields) override;
    void UpdateVisual() override;

private:
    hf::Ref<hf::MeshRenderer> _lightMeshRenderer;
    hf::AssetRef<hf::Material> _offMaterial;
    hf::AssetRef<hf::Material> _onMaterial;
};

}  // namespace hive
