#pragma once
// Components through which object templates enter a state without code: a loader over a machine, and a
// button whose click asks its loader for a state.
#include "engine/assets/Fields.h"
#include "engine/scene/Component.h"
#include "engine/ui/Selectable.h"
#include "game/flow/StateMachine.h"

namespace hive {

/// Enters states of the machine whose states derive `TBase`; results are dropped.
template <class TBase>
class StateLoader : public hf::Component {
public:
    void Describe(hf::Fields& fields) override { fields.Constructor(this, &StateLoader::Constructor); }
    void Constructor(IStateMachine<TBase>& stateMachine) { _stateMachine = &stateMachine; }

    template <class TState>
    void LoadState() {
        Machine().template Enter<TState>();
    }
    template <class TState, class TPayload>
    void LoadState(TPayload payload) {
        Machine().template Enter<TState, TPayload>(std::move(payload));
    }

private:
    IStateMachine<TBase>& Machine() {
        if (!_stateMachine) throw hf::InvalidOperationError("the state loader was not injected");
        return *_stateMachine;
    }

    IStateMachine<TBase>* _stateMachine = nullptr;
};

/// The loader of the game states, as templates carry it.
class GameStateLoader : public StateLoader<IGameState> {};

/// While enabled, a click of its button hands its loader to the state action of the kind of button.
template <class TBase>
class LoadStateButton : public hf::Component {
public:
    void Describe(hf::Fields& fields) override {
        fields.Required("_button", _button);
        fields.Required("_stateLoader", _stateLoader);
    }
    void OnEnabled() override {
        if (_isSubscribed) return;
        _button->Clicked.Connect(this, &LoadStateButton::LoadStateOnClick);
        _isSubscribed = true;
    }
    void OnDisabled() override {
        if (!_isSubscribed) return;
        if (auto* button = _button.TryGet())
            button->Clicked.Disconnect(this, &LoadStateButton::LoadStateOnClick);
        _isSubscribed = false;
    }

    void LoadState() { LoadState(*_stateLoader); }

protected:
    virtual void LoadState(StateLoader<TBase>& stateLoader) = 0;

private:
    void LoadStateOnClick() { LoadState(); }

    hf::Ref<hf::Button> _button;
    hf::Ref<StateLoader<TBase>> _stateLoader;
    bool _isSubscribed = false;
};

/// Loads the selected level again.
class RestartButton : public LoadStateButton<IGameState> {
protected:
    void LoadState(StateLoader<IGameState>& stateLoader) override;
};

}  // namespace hive
