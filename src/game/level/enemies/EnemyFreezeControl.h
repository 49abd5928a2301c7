#pragma once
// The slowing of an enemy by stuns and the energy aura.
#include "engine/core/Signal.h"
#include "engine/scene/Component.h"

namespace hive {

class EnemyMaterialControl;

/// Holds the strongest freeze power for the longest time asked, shows the frost look and icon meanwhile.
class EnemyFreezeControl : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;

    void Init();
    void Freeze(float power, float time);
    /// 0 when not frozen; the brain runs at 1 - min(Power, 1) of its speed.
    float Power() const { return _power; }
    float FreezeTime() const { return _freezeTime; }

    hf::Signal<> Freezed;
    hf::Signal<> UnFreezed;

private:
    hf::Routine FreezeRoutine();

    hf::Ref<EnemyMaterialControl> _materialControl;
    hf::Ref<hf::SceneObject> _freezeIcon;
    float _power = 0;
    hf::RoutineHandle _freezeRoutine;
    float _freezeTime = 0;
};

}  // namespace hive
