#pragma once
// The windows at the end of a level: the reward counted in, then restart (and, after a loss, continue).
#include "game/ui/windows/Window.h"

namespace hf {
class Button;
}

namespace hive {

class IAnalyticsTracker;
class IGameStateConductor;
class ILevelStateSwitch;
class ISoundEffectService;
class IVibrationService;
class LevelEndStatsInfoPanel;
struct RewardContainer;

/// Shows the reward; the restart button appears once the panel has counted it in. Its level state
/// destroys it.
class VictoryWindow : public Window {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IGameStateConductor& gameStateConductor, ISoundEffectService& soundEffectService,
                     IVibrationService& vibrationService, IAnalyticsTracker& analytics);

    void Init(const RewardContainer& reward);
    void Restart();
    /// A restart was taken; further clicks are ignored until the scene goes.
    bool IsClosed() const { return _isClosed; }

private:
    hf::Routine ShowRoutine();

    hf::Ref<hf::SceneObject> _pivot;
    hf::Ref<hf::Button> _restartButton;
    hf::Ref<LevelEndStatsInfoPanel> _endStatsInfoPanel;
    IGameStateConductor* _gameStateConductor = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    IVibrationService* _vibrationService = nullptr;
    IAnalyticsTracker* _analytics = nullptr;
    bool _isClosed = false;
};

/// The same after a loss, with a continue that resumes the level.
class LoseWindow : public Window {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IGameStateConductor& gameStateConductor, ILevelStateSwitch& levelStateMachine,
                     IVibrationService& vibrationService, ISoundEffectService& soundEffectService,
                     IAnalyticsTracker& analytics);

    void Init(const RewardContainer& rewardContainer);
    void Restart();
    void Continue();
    bool IsClosed() const { return _isClosed; }

private:
    hf::Routine ShowRoutine();

    hf::Ref<hf::Button> _restartButton;
    hf::Ref<hf::Button> _continueButton;
    hf::Ref<LevelEndStatsInfoPanel> _endStatsInfoPanel;
    hf::Ref<hf::SceneObject> _pivot;
    IGameStateConductor* _gameStateConductor = nullptr;
    ILevelStateSwitch* _levelStateMachine = nullptr;
    IVibrationService* _vibrationService = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    IAnalyticsTracker* _analytics = nullptr;
    bool _isClosed = false;
};

}  // namespace hive
