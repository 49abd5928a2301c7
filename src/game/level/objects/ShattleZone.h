#pragma once
// The landing pad of the extraction shuttle.
#include "game/level/objects/ScenarioObject.h"

namespace hf {
class Animator;
class Collider;
}  // namespace hf

namespace hive {

/// Opens on its first activation, drops its collider on the second and closes on the third.
class ShattleZone : public ScenarioObject {
public:
    void Describe(hf::Fields& fields) override;
    void Activate() override;

    int ActivateCounts() const { return _activateCounts; }

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::Collider> _collider;
    int _activateCounts = 0;
};

}  // namespace hive
