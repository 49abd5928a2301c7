#pragma once
// The removal of a dead enemy after its death animation.
#include "engine/scene/Component.h"

namespace hive {

class IAreaContext;
class VisualEffect;

/// Waits, leaves the death burst playing in the level and destroys the enemy's object.
class EnemyDestroyWaiter : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IAreaContext& areaContext);
    void Activate();

private:
    hf::Routine Removal();

    float _timeToDestroy = 1;
    hf::Ref<VisualEffect> _destroyEffect;
    hf::RoutineHandle _routine;
    IAreaContext* _areaContext = nullptr;
};

}  // namespace hive
