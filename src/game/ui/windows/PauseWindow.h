/*
 * Declares the pause window and the restart question it can open. PauseWindow refers to the
 * question to avoid opening two and to hide it along with itself; the question knows nothing of
 * the pause window and reports back through a callback alone. Both are injected first and then
 * started with Init by whoever opened them.
 */
#pragma once
// The pause window and the confirmation before a restart.
#include <functional>

#include "game/ui/windows/Window.h"

namespace hf {
class Animator;
class Button;
}  // namespace hf

namespace hive {

class IAnalyticsTracker;
class IBattleStateSwitch;
class IGameStateConductor;
class ISoundEffectService;
class IVibrationService;
class IWindowService;
class PerkSlotsContainerView;
// Declared ahead because PauseWindow refers to it before its definition below.
class ExitGameWindow;

/// Lists the collected perks and asks the battle machine to resume; the pause state hides it.
class PauseWindow : public Window {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(IBattleStateSwitch& battleStateMachine, IWindowService& windowService,
                     IGameStateConductor& gameStateConductor, IVibrationService& vibrationService,
                     ISoundEffectService& soundEffectService, IAnalyticsTracker& analytics);

    void Init();
    // Starts the hide animation; the window is destroyed when that animation ends.
    void Hide();
    void Continue();
    void TryRestart();
    void OpenSettingsWindow();
    bool IsClosed() const { return _isClosed; }

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::SceneObject> _panel;
    hf::Ref<PerkSlotsContainerView> _perkSlotsContainer;
    hf::Ref<hf::Button> _continueButton;
    hf::Ref<hf::Button> _settingsButton;
    hf::Ref<hf::Button> _closeButton;
    hf::Ref<hf::Button> _restartButton;
    // The service pointers are null until Constructor runs, and are not owned.
    IBattleStateSwitch* _battleStateMachine = nullptr;
    IWindowService* _windowService = nullptr;
    IGameStateConductor* _gameStateConductor = nullptr;
    IVibrationService* _vibrationService = nullptr;
    ISoundEffectService* _soundEffectService = nullptr;
    IAnalyticsTracker* _analytics = nullptr;
    // The last restart question opened; empty until the first one.
    hf::Ref<ExitGameWindow> _exitWindow;
    hf::Ref<hf::SceneObject> _settingsWindow;
    // Set by Hide, not by Continue.
    bool _isClosed = false;
};

/// Asks before leaving: confirm runs the callback, close returns to the window beneath.
class ExitGameWindow : public Window {
public:
    void Describe(hf::Fields& fields) override;
    void Constructor(ISoundEffectService& soundEffectService, IVibrationService& vibrationService);

    // The callback may be empty, in which case confirming only plays the feedback.
    void Init(std::function<void()> onConfirm);
    void Confirm();
    void Hide();
    bool IsClosed() const { return _isClosed; }

private:
    hf::Ref<hf::Animator> _animator;
    hf::Ref<hf::SceneObject> _panel;
    hf::Ref<hf::Button> _confirmButton;
    hf::Ref<hf::Button> _closeButton;
    std::function<void()> _onConfirm;
    // Set only by Hide; a confirmed question still reports itself as open.
    bool _isClosed = false;
    // Set once by Confirm and never cleared; from then on both Confirm and Hide are ignored.
    bool _isConfirmed = false;
    ISoundEffectService* _soundEffectService = nullptr;
    IVibrationService* _vibrationService = nullptr;
};

}  // namespace hive
