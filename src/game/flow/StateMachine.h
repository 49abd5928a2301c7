#pragma once
// The generic state machine keyed by state type: states are resolved through a factory on first use and
// reused; the machine keeps the current and the previous state in records that can enter them again.
#include <functional>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Error.h"
#include "engine/core/TypeName.h"
#include "engine/inject/Container.h"
#include "game/level/loop/IUpdatable.h"

namespace hive {

class IExitable {
public:
    virtual ~IExitable() = default;
    virtual void Exit() = 0;
};

class IState : public virtual IExitable {
public:
    virtual void Enter() = 0;
};

template <class TPayload>
class IPayloadedState : public virtual IExitable {
public:
    virtual void Enter(TPayload payload) = 0;
};

/// Markers of the states of the game, level and battle machines.
class IGameState {
public:
    virtual ~IGameState() = default;
};
class ILevelState {
public:
    virtual ~ILevelState() = default;
};
class IBattleState {
public:
    virtual ~IBattleState() = default;
};

/// Gives the state object of a type.
class IStateFactory {
public:
    virtual ~IStateFactory() = default;
    /// Throws when the type has no entry.
    virtual IExitable* Create(const std::type_info& type) = 0;
    /// The state of type `T`, or null when the object made is not a `T`.
    template <class T>
    T* GetState() {
        return dynamic_cast<T*>(Create(typeid(T)));
    }
};

/// A factory whose register maps each state type to a creator that resolves it from the container.
class StateFactory : public IStateFactory {
public:
    using Register = std::unordered_map<std::type_index, std::function<IExitable*()>>;

    explicit StateFactory(hf::IResolver& container) : _container(container) {}

    IExitable* Create(const std::type_info& type) override {
        // Built on first use: a constructor cannot reach the register of the class that derives it.
        if (!_built) {
            _states = BuildStatesRegister(_container);
            _built = true;
        }
        auto it = _states.find(type);
        if (it == _states.end())
            throw hf::Error("State for " + hf::ReadableTypeName(type) + " can't be created");
        return it->second();
    }

protected:
    virtual Register BuildStatesRegister(hf::IResolver& container) = 0;

    /// Adds the creator of `TState`, replacing an earlier one of the same type.
    template <class TState>
    static void Add(Register& states, hf::IResolver& container) {
        states[typeid(TState)] = [&container]() -> IExitable* { return &container.Resolve<TState>(); };
    }

private:
    hf::IResolver& _container;
    Register _states;
    bool _built = false;
};

/// A record of an entered state that knows how to enter, update and exit it again.
class IStateInfo {
public:
    virtual ~IStateInfo() = default;
    virtual const std::type_info& StateType() const = 0;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
};

template <class TBase>
class StateMachine;

/// What other code needs of a machine whose states derive `TBase`.
template <class TBase>
class IStateMachine {
public:
    virtual ~IStateMachine() = default;
    /// The type of the current state, or null when there is none.
    virtual const std::type_info* ActiveStateType() const = 0;
    /// Exits the current state and enters the requested one; returns it.
    template <class TState>
    TState& Enter();
    template <class TState, class TPayload>
    TState& Enter(TPayload payload);
    /// Re-enters the previous state; false when there is none.
    virtual bool Back() = 0;
};

/// The base of the game, level and battle machines.
template <class TBase>
class StateMachine : public IStateMachine<TBase>, public IUpdatable, public hf::IDisposable {
public:
    explicit StateMachine(IStateFactory& stateFactory) : _stateFactory(stateFactory) {}

    void Update() override {
        if (auto current = _currentStateInfo) current->Update();
    }

    void Dispose() override {
        if (ExitOnDispose())
            if (auto current = _currentStateInfo) current->Exit();
        _currentStateInfo.reset();
        _lastStateInfo.reset();
    }

    const std::type_info* ActiveStateType() const override {
        return _currentStateInfo ? &_currentStateInfo->StateType() : nullptr;
    }

    template <class TState>
    TState& Enter();
    template <class TState, class TPayload>
    TState& Enter(TPayload payload);

    bool Back() override {
        // The record is kept alive here: entering replaces the machine's own references to it.
        auto last = _lastStateInfo;
        if (!last) return false;
        last->Enter();
        return true;
    }

protected:
    virtual bool ExitOnDispose() const { return true; }
    /// Called on every entry, while the old state's type is still the active one.
    virtual void StateChanged(const std::type_info* /*oldStateType*/,
                              const std::type_info& /*newStateType*/) {}

private:
    template <class TState>
    TState& ChangeState() {
        static_assert(std::is_base_of_v<TBase, TState>, "the state must belong to this machine");
        if (auto current = _currentStateInfo) current->Exit();
        TState* state = _stateFactory.GetState<TState>();
        if (!state)
            throw hf::InvalidOperationError("State for " + hf::TypeNameOf<TState>() + " is of another type");
        StateChanged(ActiveStateType(), typeid(TState));
        _lastStateInfo = _currentStateInfo;
        return *state;
    }

    IStateFactory& _stateFactory;
    std::shared_ptr<IStateInfo> _currentStateInfo;
    std::shared_ptr<IStateInfo> _lastStateInfo;
};

/// The record of a plain entry.
template <class TState, class TBase>
class StateInfo : public IStateInfo {
public:
    StateInfo(StateMachine<TBase>& stateMachine, TState& state)
        : _stateMachine(stateMachine), _state(state), _updatable(dynamic_cast<IUpdatable*>(&state)) {}
    const std::type_info& StateType() const override { return typeid(TState); }
    void Enter() override { _stateMachine.template Enter<TState>(); }
    void Update() override {
        if (_updatable) _updatable->Update();
    }
    void Exit() override { static_cast<IExitable&>(_state).Exit(); }

private:
    StateMachine<TBase>& _stateMachine;
    TState& _state;
    IUpdatable* _updatable;
};

/// The record of an entry with a payload, which it keeps to enter again.
template <class TState, class TBase, class TPayload>
class PayloadedStateInfo : public IStateInfo {
public:
    PayloadedStateInfo(StateMachine<TBase>& stateMachine, TState& state, TPayload payload)
        : _stateMachine(stateMachine), _state(state), _payload(std::move(payload)) {}
    const std::type_info& StateType() const override { return typeid(TState); }
    void Enter() override { _stateMachine.template Enter<TState, TPayload>(_payload); }
    void Update() override {
        if (auto* updatable = dynamic_cast<IUpdatable*>(&_state)) updatable->Update();
    }
    void Exit() override { static_cast<IExitable&>(_state).Exit(); }

private:
    StateMachine<TBase>& _stateMachine;
    TState& _state;
    TPayload _payload;
};

template <class TBase>
template <class TState>
TState& StateMachine<TBase>::Enter() {
    static_assert(std::is_base_of_v<IState, TState>, "a plain entry needs an IState");
    TState& state = ChangeState<TState>();
    _currentStateInfo = std::make_shared<StateInfo<TState, TBase>>(*this, state);
    static_cast<IState&>(state).Enter();
    return state;
}

template <class TBase>
template <class TState, class TPayload>
TState& StateMachine<TBase>::Enter(TPayload payload) {
    static_assert(std::is_base_of_v<IPayloadedState<TPayload>, TState>, "an entry with a payload needs it");
    TState& state = ChangeState<TState>();
    _currentStateInfo = std::make_shared<PayloadedStateInfo<TState, TBase, TPayload>>(*this, state, payload);
    static_cast<IPayloadedState<TPayload>&>(state).Enter(std::move(payload));
    return state;
}

template <class TBase>
template <class TState>
TState& IStateMachine<TBase>::Enter() {
    return static_cast<StateMachine<TBase>&>(*this).template Enter<TState>();
}

template <class TBase>
template <class TState, class TPayload>
TState& IStateMachine<TBase>::Enter(TPayload payload) {
    return static_cast<StateMachine<TBase>&>(*this).template Enter<TState, TPayload>(std::move(payload));
}

}  // namespace hive
