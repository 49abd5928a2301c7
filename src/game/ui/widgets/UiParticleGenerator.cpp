/*
 * Spawns icons one by one, starts their flights and waits until none flies before calling the
 * completion callback. StartGenerate launches the virtual GeneratorRoutine, which gets icons from
 * CreateParticle and hears of landings through OnParticleFinish; the derived generator overrides
 * all three to add a sprite and a second flight. _createdParticles holds the icons to wait for,
 * and _generation marks the generator as busy until the callback has returned.
 */
#include "game/ui/widgets/UiParticleGenerator.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "game/data/StaticDataService.h"
#include "game/ui/UIFactory.h"

namespace hive {

void UiParticleGenerator::Describe(hf::Fields& fields) {
    fields.Optional("_flyPreset", _flyPreset);
    fields.Optional("_spawnDelayRange", _spawnDelayRange);
    fields.Constructor(this, &UiParticleGenerator::Constructor);
}

void UiParticleGenerator::Constructor(IStaticDataService& staticData, IUIFactory& uiFactory) {
    _staticData = &staticData;
    _uiFactory = &uiFactory;
}

void UiParticleGenerator::StartGenerate(int count, hf::Vec3 targetPosition,
                                        std::function<void()> onComplete) {
    _createdParticles.clear();
    if (_generation.IsRunning()) return;
    _generation = StartRoutine(GeneratorRoutine(count, targetPosition, std::move(onComplete)));
}

void UiParticleGenerator::SetTarget(hf::Vec3 position) {
    _flyPreset.TargetPosition = position;
}

hf::RealSeconds UiParticleGenerator::SpawnDelay() const {
    return hf::RealSeconds{hf::Random::Looks().Range(_spawnDelayRange.x, _spawnDelayRange.y)};
}

// An icon that no longer exists yields null here and counts as landed, so the wait cannot hang on
// it.
bool UiParticleGenerator::AnyParticleFlying() const {
    for (const auto& particle : _createdParticles)
        if (auto* p = particle.TryGet(); p && p->IsActive()) return true;
    return false;
}

hf::Routine UiParticleGenerator::WaitForLandings() {
    co_await hf::Until([this] { return !AnyParticleFlying(); });
}

hf::Routine UiParticleGenerator::GeneratorRoutine(int count, hf::Vec3 /*targetPosition*/,
                                                  std::function<void()> onComplete) {
    // The base flies every icon with its own preset; the target passed in is for the kinds that use it.
    for (int i = 0; i < count; ++i) {
        UiParticle& particle = CreateParticle();
        particle.StartParticle(_flyPreset, [this](UiParticle& p) { OnParticleFinish(p); });
        _createdParticles.emplace_back(&particle);
        co_await SpawnDelay();
    }
    co_await WaitForLandings();
    // Runs before the handle is cleared, so a caller that polls IsActive sees the end only after
    // the callback has done its work; a StartGenerate made inside the callback is dropped.
    if (onComplete) onComplete();
    _generation = {};
}

void UiParticleGenerator::OnParticleFinish(UiParticle& /*particle*/) {}

UiParticle& UiParticleGenerator::CreateParticle() {
    return _uiFactory->CreateUiParticle(Object());
}

void LastLevelRewardParticleGenerator::Describe(hf::Fields& fields) {
    UiParticleGenerator::Describe(fields);
    fields.Optional("_secondFlyPreset", _secondFlyPreset);
    fields.Optional("ForCurrency", ForCurrency);
    fields.Optional("_firstRadiusRange", _firstRadiusRange);
    fields.Constructor(this, &LastLevelRewardParticleGenerator::Constructor);
}

void LastLevelRewardParticleGenerator::Constructor(hf::AssetStore& assets) {
    _assets = &assets;
}

hf::Routine LastLevelRewardParticleGenerator::GeneratorRoutine(int count, hf::Vec3 targetPosition,
                                                               std::function<void()> onComplete) {
    // Second target and sprite have to be set before the loop: the first landing uses the one,
    // CreateParticle the other.
    _secondFlyPreset.TargetPosition = targetPosition;
    _sprite = _assets->Load<hf::Sprite>(_staticData->Balance().CurrencySpritesStorage.GetIco(ForCurrency));
    hf::Random& random = hf::Random::Looks();
    for (int i = 0; i < count; ++i) {
        UiParticle& particle = CreateParticle();
        // Works on a clone so that the time factor below is not compounded from icon to icon; a
        // Value of 0 gives 0.85 and 0.5 gives 1.
        UiParticleFlyPreset preset = _flyPreset.GetClone();
        preset.FlyTime *= random.Value() * 0.3f + 0.85f;
        hf::Vec3 d(static_cast<float>(random.Range(-100, 101)), static_cast<float>(random.Range(-100, 101)),
                   0);
        // A d of (30, 40, 0) has length 50 and becomes (0.6, 0.8, 0), which at a radius of 300
        // aims (180, 240, 0) away from the generator. A zero d stays zero instead of being divided
        // by its length, and the target is then the generator's own position.
        hf::Vec3 direction = hf::Magnitude(d) > 0.00001f ? d / hf::Magnitude(d) : hf::Vec3(0);
        preset.TargetPosition =
            Object().Position() + direction * random.Range(_firstRadiusRange.x, _firstRadiusRange.y);
        particle.StartParticle(std::move(preset), [this](UiParticle& p) { OnParticleFinish(p); });
        _createdParticles.emplace_back(&particle);
        co_await SpawnDelay();
    }
    co_await WaitForLandings();
    if (onComplete) onComplete();
    _generation = {};
}

// Fly has cleared its handle before this call, so the second flight makes the icon active again at
// once and WaitForLandings covers both legs. No callback is passed, so the icon switches itself
// off at the second target and does not come back here.
void LastLevelRewardParticleGenerator::OnParticleFinish(UiParticle& particle) {
    particle.StartParticle(_secondFlyPreset);
}

UiParticle& LastLevelRewardParticleGenerator::CreateParticle() {
    UiParticle& particle = UiParticleGenerator::CreateParticle();
    particle.Init(_sprite);
    return particle;
}

}  // namespace hive
