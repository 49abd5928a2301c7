/*
 * Declares the battle states, which share the IBattleState marker that the battle machine requires
 * of its states. The machine drives them through Enter and Exit, and only the perk state also
 * takes part in its updates. They work on services held by reference, which must outlive them.
 */
#pragma once
// The four states of the battle machine: play, perk choice, pause, and waiting while no level runs.
#include "engine/core/Ref.h"
#include "game/flow/StateMachine.h"

namespace hf {
class Runtime;
}

namespace hive {

class IAnalyticsTracker;
class IGameFactory;
class IPlayerService;
class ISoundEffectService;
class IStaticDataService;
class IWindowService;
class PauseWindow;
class PerkCollectWindow;

// Leaves the time scale alone and relies on the pause and perk states to have restored it in their
// Exit.
class PlayBattleState : public IState, public IBattleState {
public:
    explicit PlayBattleState(IGameFactory& gameFactory) : _gameFactory(gameFactory) {}
    /// Shows the heads-up display again, when there is one.
    void Enter() override;
    void Exit() override {}

private:
    IGameFactory& _gameFactory;
};

/// A level-up: the world stops, and the perk window opens after a short wait of real time.
class PerkCollectBattleState : public IState, public IUpdatable, public IBattleState {
public:
    // Seconds of unscaled time between the entry and the opening of the window.
    static constexpr float TimeToShowPerkWindow = 0.8f;

    PerkCollectBattleState(IWindowService& windowService, IGameFactory& gameFactory,
                           IPlayerService& playerService, IStaticDataService& staticData,
                           ISoundEffectService& soundEffectService, IAnalyticsTracker& analytics,
                           hf::Runtime& runtime)
        : _windowService(windowService),
          _gameFactory(gameFactory),
          _playerService(playerService),
          _staticData(staticData),
          _soundEffectService(soundEffectService),
          _analytics(analytics),
          _runtime(runtime) {}
    void Enter() override;
    void Update() override;
    void Exit() override;

private:
    // Called from Update once the timer has run out, never directly from Enter.
    void ShowPerkWindow();

    IWindowService& _windowService;
    IGameFactory& _gameFactory;
    IPlayerService& _playerService;
    IStaticDataService& _staticData;
    ISoundEffectService& _soundEffectService;
    IAnalyticsTracker& _analytics;
    hf::Runtime& _runtime;
    // Empty until the window opens and again after Exit, so leaving early has nothing to hide.
    hf::Ref<PerkCollectWindow> _perkCollectWindow;
    // Seconds left before the window opens; -1 once it has, which makes later updates return at
    // once.
    float _activatePerkWindowTimer = 0;
};

// Opens its window in the same call that stops time. It is not an IUpdatable, so the machine's
// updates do nothing while it is active.
class PauseBattleState : public IState, public IBattleState {
public:
    PauseBattleState(IWindowService& windowService, hf::Runtime& runtime)
        : _windowService(windowService), _runtime(runtime) {}
    void Enter() override;
    void Exit() override;

private:
    void InitWindow();

    IWindowService& _windowService;
    hf::Runtime& _runtime;
    hf::Ref<PauseWindow> _pauseWindow;
};

// Does nothing itself, but entering it still runs the Exit of the state before it, so going from
// pause to here sets time running again.
class WaitActionBattleState : public IState, public IBattleState {
public:
    void Enter() override {}
    void Exit() override {}
};

}  // namespace hive
