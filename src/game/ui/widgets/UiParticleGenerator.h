#pragma once
// Releases reward icons one after another and reports when all of them have landed.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "game/data/TypeIds.h"
#include "game/ui/widgets/UiParticle.h"

namespace hf {
class AssetStore;
class Sprite;
}  // namespace hf

namespace hive {

class IStaticDataService;
class IUIFactory;

/// Flies `count` pooled icons along its preset, a short random pause of real time after each.
class UiParticleGenerator : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IStaticDataService& staticData, IUIFactory& uiFactory);

    /// Empties the list of the last generation; a request while a generation runs is then dropped.
    void StartGenerate(int count, hf::Vec3 targetPosition, std::function<void()> onComplete);
    virtual void SetTarget(hf::Vec3 position);
    bool IsActive() const { return _generation.IsRunning(); }
    const std::vector<hf::Ref<UiParticle>>& CreatedParticles() const { return _createdParticles; }

protected:
    virtual hf::Routine GeneratorRoutine(int count, hf::Vec3 targetPosition,
                                         std::function<void()> onComplete);
    virtual void OnParticleFinish(UiParticle& particle);
    virtual UiParticle& CreateParticle();
    /// Waits the random pause after one icon.
    hf::RealSeconds SpawnDelay() const;
    /// Waits until no icon of this generation flies.
    hf::Routine WaitForLandings();
    bool AnyParticleFlying() const;

    UiParticleFlyPreset _flyPreset;
    hf::Vec2 _spawnDelayRange{0.025f, 0.1f};
    std::vector<hf::Ref<UiParticle>> _createdParticles;
    IStaticDataService* _staticData = nullptr;
    IUIFactory* _uiFactory = nullptr;
    hf::RoutineHandle _generation;
};

/// Each coin or gem icon bursts out to a random point around the generator, then flies on to the counter.
class LastLevelRewardParticleGenerator : public UiParticleGenerator {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(hf::AssetStore& assets);

    CurrencyTypeID ForCurrency = CurrencyTypeID::Coin;

protected:
    hf::Routine GeneratorRoutine(int count, hf::Vec3 targetPosition,
                                 std::function<void()> onComplete) override;
    void OnParticleFinish(UiParticle& particle) override;
    UiParticle& CreateParticle() override;

private:
    UiParticleFlyPreset _secondFlyPreset;
    hf::Vec2 _firstRadiusRange{250, 350};
    std::shared_ptr<const hf::Sprite> _sprite;
    hf::AssetStore* _assets = nullptr;
};

}  // namespace hive
