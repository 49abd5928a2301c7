#pragma once
// The ring that bursts around the player at every level-up.
#include "engine/scene/Component.h"

namespace hf {
class ParticleSystem;
}

namespace hive {

class ILevelLoopService;

class PlayerLevelUpEffectControl : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    /// Listens to the level's experience for as long as this component lives.
    void Constructor(ILevelLoopService& levelLoopService);

private:
    void OnLevelUp();

    hf::Ref<hf::ParticleSystem> _effect;
    ILevelLoopService* _levelLoopService = nullptr;
};

}  // namespace hive
