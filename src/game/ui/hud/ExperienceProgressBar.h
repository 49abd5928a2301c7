#pragma once
// The experience bar of the heads-up display: the level number, the share of the next level and a
// preview of each gain.
#include "engine/scene/Component.h"

namespace hf {
class Animator;
class RectTransform;
class Text;
}  // namespace hf

namespace hive {

class ILevelLoopService;

/// Fills toward each reported fraction in real time, so it moves while the perk choice holds the game; a
/// fraction of 1 or more fills to the end, plays "LevelUp" and fills the rest from 0.
class ExperienceProgressBar : public hf::Component {
public:
    static constexpr float JumpThreshold = 0.025f;
    static constexpr const char* LevelUpState = "LevelUp";

    void Describe(hf::Fields& fields) override;
    void Constructor(ILevelLoopService& levelLoopService);
    void OnEnabled() override;
    void OnDestroyed() override;

    void Init();
    void OnExperienceChanged(float target);

    float CurrentValue() const { return _currentValue; }
    bool IsFilling() const { return _fillRoutine.IsRunning(); }

private:
    void Subscribe();
    void DrawFiller(hf::RectTransform& filler, float value) const;
    void UpdateTexts();
    void ShowCurrent();
    hf::Routine Fill(float target);

    float _maxSize = 890;
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::RectTransform> _downFiller;
    hf::Ref<hf::RectTransform> _upFiller;
    hf::Ref<hf::Text> _levelText;
    hf::Ref<hf::Text> _progressText;
    ILevelLoopService* _levelLoopService = nullptr;
    bool _isSubscribed = false;
    int _oldLevelNum = -1;
    hf::RoutineHandle _fillRoutine;
    float _currentValue = 0;
};

}  // namespace hive
