#pragma once
// The heads-up display of a running level.
#include "engine/scene/Component.h"

namespace hf {
class Animator;
class Button;
}  // namespace hf

namespace hive {

class ExperienceProgressBar;
class FloatingJoystick;
class IBattleStateSwitch;
class ILevelLoopService;
class LevelScenarioViewer;
class LevelTasksProgressViewer;
class PlayerHealthGlowIndication;

/// The root of the display: the stick, the experience bar, the task strip and panel, the glow, the coins,
/// the notices, the damage numbers, the screen pointers and the pause button. The level loop state makes it,
/// shows it and destroys it.
class GameHud : public hf::Component {
public:
    static constexpr const char* ShowState = "Show";
    static constexpr const char* HideState = "Hide";

    void Describe(hf::Fields& fields) override;
    void Constructor(IBattleStateSwitch& battleStateMachine, ILevelLoopService& levelLoopService);

    void Init();
    void Hide();
    void UnHide();
    /// The end of "Hide" calls it.
    void SetUnActive();
    void Deactivate();
    void Pause();

    FloatingJoystick& Joystick() const { return *_joystick; }
    ExperienceProgressBar& ExperienceBar() const { return *_experienceBar; }
    LevelScenarioViewer& ScenarioViewer() const { return *_levelScenarioViewer; }
    LevelTasksProgressViewer& TasksProgressViewer() const { return *_tasksProgressViewer; }

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<FloatingJoystick> _joystick;
    hf::Ref<LevelScenarioViewer> _levelScenarioViewer;
    hf::Ref<ExperienceProgressBar> _experienceBar;
    hf::Ref<LevelTasksProgressViewer> _tasksProgressViewer;
    hf::Ref<PlayerHealthGlowIndication> _healthGlowIndication;
    hf::Ref<hf::Button> _pauseButton;
    IBattleStateSwitch* _battleStateMachine = nullptr;
    ILevelLoopService* _levelLoopService = nullptr;
};

}  // namespace hive
