#pragma once
// A row of upgrade-level bars; the newest bar pulses after an upgrade.
#include <vector>

#include "engine/assets/AssetStore.h"
#include "engine/core/Curve.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace hf {
class Image;
class Text;
}  // namespace hf

namespace hive {

/// `max` bars, the first `active` lit.
class WeaponUpgradePointsViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void OnDisabled() override;

    void Init(int maxPoints, int activePoints);
    /// Lights `newActivePoints` bars and pulses the last lit one.
    void OnUpdate(int newActivePoints);

    int ActivePoints() const { return _activePoints; }
    const std::vector<hf::Ref<hf::Image>>& Bars() const { return _bars; }
    bool IsPulsing() const { return _pulse.IsRunning(); }

private:
    void UpdateView();
    hf::Routine Pulse(int index);

    hf::TemplateRef<hf::Image> _barPrefab;
    hf::Ref<hf::SceneObject> _barsField;
    hf::Curve _scaleCurve;
    float _animateTime = 0.5f;
    hf::Color _onColor{1, 1, 1, 1};
    hf::Color _offColor{0.5f, 0.5f, 0.5f, 1};
    std::vector<hf::Ref<hf::Image>> _bars;
    int _maxPoints = 0;
    int _activePoints = 0;
    hf::RoutineHandle _pulse;
    bool _pulseStarted = false;
};

/// The chapter whose completion unlocks a weapon.
class WeaponUnlockInfoViewer : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;
    void Show(int unlockLevel);

private:
    hf::Ref<hf::Text> _text;
};

}  // namespace hive
