#pragma once
// A bank of fog over a part of the level that the scenario clears.
#include <vector>

#include "game/level/objects/ScenarioObject.h"

namespace hf {
class ParticleSystem;
}

namespace hive {

/// Activation stops every listed effect and lets what is left fade at double speed.
class ZoneFogOfWar : public ScenarioObject {
public:
    static constexpr float ClearingSpeed = 2;

    void Describe(hf::Fields& fields) override;
    void Activate() override;
    /// Lists every particle effect below the object; the template's author runs it once.
    void Collect();

    const std::vector<hf::Ref<hf::ParticleSystem>>& ParticleSystems() const { return _particleSystems; }

private:
    std::vector<hf::Ref<hf::ParticleSystem>> _particleSystems;
};

}  // namespace hive
