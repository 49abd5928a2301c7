#pragma once
// Thrown grenades: they fly the throw arc to a ground point and go off where they land.
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Layers.h"
#include "engine/scene/Component.h"
#include "game/data/SoundPreset.h"

namespace hf {
class ParticleSystem;
class SceneObject;
}  // namespace hf

namespace hive {

class AcidPuddle;
class GrenadeParametersCalculator;
class IAreaContext;
class ILevelLoopService;
class ISoundEffectService;
class IStaticDataService;
class PickableItemThrow;
struct GrenadeStaticData;

/// The flight and the explosion that every grenade shares; the kinds add their harm in `MakeDamage`.
class GrenadeItem : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, ILevelLoopService& levelLoopService,
                     IAreaContext& areaContext, ISoundEffectService& soundEffectService);

    void Throw(hf::Vec3 targetPos);
    /// Sets the explosion free under the area's objects and removes the grenade.
    virtual void MakeDamage();

    GrenadeParametersCalculator& Progress() const;
    const hive::GrenadeStaticData& GrenadeStaticData() const;

protected:
    hf::ParticleSystem* ExploseEffect() const { return _exploseEffect.TryGet(); }
    ILevelLoopService& LevelLoopService() const { return *_levelLoopService; }
    ISoundEffectService& SoundEffectService() const { return *_soundEffectService; }

private:
    hf::Ref<PickableItemThrow> _thrower;
    hf::Ref<hf::ParticleSystem> _exploseEffect;
    ILevelLoopService* _levelLoopService = nullptr;
    IStaticDataService* _staticData = nullptr;
    IAreaContext* _areaContext = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
};

/// Hurts every enemy collider inside the blast radius once.
class FragGrenadeItem : public GrenadeItem {
public:
    void Describe(hf::Fields& fields) override;
    void MakeDamage() override;

private:
    hf::LayerMask _damageLayerMask = hf::LayerBit(hf::layer::Enemies);
};

/// Leaves an acid puddle on the ground where it lands.
class AcidGrenadeItem : public GrenadeItem {
public:
    void Describe(hf::Fields& fields) override;
    void MakeDamage() override;

private:
    hf::TemplateRef<AcidPuddle> _puddlePrefab;
    SoundPreset _puddleSound;
};

}  // namespace hive
