#pragma once
// Which material an enemy's body shows: its own, the frost, the outline on dark ground or the hit flash.
#include <memory>
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Enum.h"
#include "engine/scene/Component.h"

namespace hf {
class Material;
class Renderer;
}  // namespace hf

namespace hive {

class Enemy;

HF_ENUM(MaterialType, int, Default = 0, Freeze = 1, Damage = 2)

class EnemyMaterialControl : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;

    void Init(Enemy& enemy);
    /// The frost while frozen, else the outline on dark ground, else the body's own.
    std::shared_ptr<const hf::Material> DefaultMaterial() const;
    void SetMaterial(MaterialType materialType);
    void ApplyMaterial(const std::shared_ptr<const hf::Material>& material);

private:
    std::vector<hf::Ref<hf::Renderer>> _renderers;
    hf::AssetRef<hf::Material> _defaultMaterial;
    hf::AssetRef<hf::Material> _outlineMaterial;
    hf::AssetRef<hf::Material> _freezeMaterial;
    hf::AssetRef<hf::Material> _damagedMaterial;
    hf::Ref<Enemy> _enemy;
};

}  // namespace hive
