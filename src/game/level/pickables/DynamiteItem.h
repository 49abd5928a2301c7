#pragma once
// A dynamite stick that the player carries to a hive.
#include "game/level/characters/IAimTarget.h"
#include "game/level/pickables/PickableItem.h"

namespace hf {
class ParticleSystem;
}

namespace hive {

class ILevelLoopService;

/// A pointer target while it lies free; the magnet leaves it on the ground until the scenario needs it.
class DynamiteItem : public PickableItem, public IAimTarget {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService);

    bool CanBePicked() const override;
    void OnItemMagnet() override;
    void OnThrowStart() override;
    void OnThrowEnd() override;

    hf::SceneObject* Transform() const override { return &Object(); }
    std::string ICO() const override;
    bool IsAlive() const override { return Status() == PickableItemStatus::Free; }
    bool VisibleOnScree() const override { return true; }
    hf::Signal<IAimTarget&>& Deactivated() override { return _deactivated; }

private:
    hf::Ref<hf::SceneObject> _effects;
    hf::Ref<hf::ParticleSystem> _exploseEffect;
    ILevelLoopService* _levelLoopService = nullptr;
    hf::Signal<IAimTarget&> _deactivated;
};

}  // namespace hive
