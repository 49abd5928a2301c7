#pragma once
// The pulsing marker on the ground that shows the player where to go next.
#include "game/level/objects/ScenarioObject.h"

namespace hf {
class ParticleSystem;
}

namespace hive {

/// Each activation flips it on or off; the player walking onto it while it shows switches it off.
class GoIndicator : public ScenarioObject {
public:
    void Describe(hf::Fields& fields) override;
    void OnAwake() override;
    void Activate() override;
    void OnTriggerEnter(hf::Collider& other) override;

private:
    hf::Ref<hf::ParticleSystem> _particleSystem;
};

}  // namespace hive
