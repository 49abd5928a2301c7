#pragma once
// One reel of the skill roulette: four filler pictures and the offered skill, rolled into view.
#include <vector>

#include "engine/core/Curve.h"
#include "engine/scene/Component.h"

namespace hf {
class VerticalLayoutGroup;
}

namespace hive {

/// Travels its column by `_animationCurve` with a spring overshoot and stops with the offered slot in view.
class RouletteSkillsColumn : public hf::Component {
public:
    void Describe(hf::Fields& fields) override;

    /// The offered slot first, then the fillers.
    void Init(const std::vector<hf::SceneObject*>& children);
    void Roll();

    bool IsActive() const { return _roll.IsRunning(); }
    float TotalHeight() const { return _totalHeight; }
    hf::SceneObject& Column() const;

private:
    hf::Routine RollRoutine();
    float ColumnY() const;
    void SetColumnY(float y);

    hf::Ref<hf::VerticalLayoutGroup> _column;
    hf::Curve _animationCurve = hf::Curve::EaseInOut();
    hf::Curve _springCurve;
    float _springPower = 200;
    float _rollTime = 1;
    bool _isDownDirection = false;
    float _totalHeight = 0;
    hf::RoutineHandle _roll;
};

}  // namespace hive
