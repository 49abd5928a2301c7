/*
 * Checks a state machine that makes its states through a factory and a dependency container. The
 * journalling states write into one static list, so the order of exits and entries across states
 * can be compared. The fixture binds the states and builds the container before a test enters one;
 * the machine is then driven through its interface, and directly for Update, Dispose and the
 * recorded changes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/inject/Container.h"
#include "game/flow/StateMachine.h"

namespace hive::test {
namespace {

class ITestState {
public:
    virtual ~ITestState() = default;
};

/// Writes what happens to it into a shared journal.
class JournalState : public IState, public ITestState {
public:
    explicit JournalState(std::string name) : _name(std::move(name)) {}
    void Enter() override {
        // Written before onEnter runs, so that a nested entry appears after this one.
        journal.push_back(_name + ".Enter");
        if (onEnter) onEnter();
    }
    void Exit() override { journal.push_back(_name + ".Exit"); }

    // Static, so it outlives a test and has to be cleared in SetUp.
    static inline std::vector<std::string> journal;
    std::function<void()> onEnter;

private:
    std::string _name;
};

class StateA : public JournalState {
public:
    StateA() : JournalState("A") {}
};
class StateB : public JournalState, public IUpdatable {
public:
    StateB() : JournalState("B") {}
    void Update() override { ++updates; }
    int updates = 0;
};
class PayloadState : public IPayloadedState<int>, public ITestState {
public:
    void Enter(int payload) override { payloads.push_back(payload); }
    void Exit() override {}
    std::vector<int> payloads;
};
class UnregisteredState : public JournalState {
public:
    UnregisteredState() : JournalState("U") {}
};

class TestStateFactory : public StateFactory {
public:
    using StateFactory::StateFactory;

protected:
    // A type must be added here to be created; UnregisteredState is left out, which its test
    // relies on.
    Register BuildStatesRegister(hf::IResolver& container) override {
        Register states;
        Add<StateA>(states, container);
        Add<StateB>(states, container);
        Add<PayloadState>(states, container);
        return states;
    }
};

class TestStateMachine : public StateMachine<ITestState> {
public:
    using StateMachine::StateMachine;
    std::vector<std::pair<const std::type_info*, const std::type_info*>> changes;

protected:
    void StateChanged(const std::type_info* oldStateType, const std::type_info& newStateType) override {
        changes.emplace_back(oldStateType, &newStateType);
    }
};

class StateMachineTest : public ::testing::Test {
protected:
    // The factory and the machine are constructed with the fixture, before these bindings exist,
    // so no state can be resolved in their constructors.
    void SetUp() override {
        JournalState::journal.clear();
        _container.Bind<StateA>().To<StateA>();
        _container.Bind<StateB>().To<StateB>();
        _container.Bind<PayloadState>().To<PayloadState>();
        _container.Build();
    }
    hf::Container _container;
    TestStateFactory _factory{_container};
    TestStateMachine _machine{_factory};
    IStateMachine<ITestState>& Machine() { return _machine; }
    std::vector<std::string>& Journal() { return JournalState::journal; }
};

TEST_F(StateMachineTest, EnteringExitsTheCurrentStateAndReusesStates) {
    EXPECT_EQ(Machine().ActiveStateType(), nullptr);
    StateA& a = Machine().Enter<StateA>();
    EXPECT_EQ(*Machine().ActiveStateType(), typeid(StateA));
    Machine().Enter<StateB>();
    // The same address shows that the state is kept and not made again.
    EXPECT_EQ(&Machine().Enter<StateA>(), &a);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Enter", "A.Exit", "B.Enter", "B.Exit", "A.Enter"}));
    ASSERT_EQ(_machine.changes.size(), 3u);
    // The first entry has no old state, hence the null pointer.
    EXPECT_EQ(_machine.changes[0].first, nullptr);
    EXPECT_EQ(*_machine.changes[0].second, typeid(StateA));
    EXPECT_EQ(*_machine.changes[1].first, typeid(StateA));
    EXPECT_EQ(*_machine.changes[1].second, typeid(StateB));

    // Dispose exits the current state and leaves nothing to go back to.
    _machine.Dispose();
    EXPECT_EQ(Journal().back(), "A.Exit");
    EXPECT_EQ(Machine().ActiveStateType(), nullptr);
    EXPECT_FALSE(Machine().Back());
}

TEST_F(StateMachineTest, BackReentersThePreviousState) {
    EXPECT_FALSE(Machine().Back());
    Machine().Enter<StateA>();
    Machine().Enter<StateB>();
    Journal().clear();
    EXPECT_TRUE(Machine().Back());
    EXPECT_EQ(*Machine().ActiveStateType(), typeid(StateA));
    // Going back is itself an entry, so a second Back returns to B and not further down.
    EXPECT_TRUE(Machine().Back());
    EXPECT_EQ(*Machine().ActiveStateType(), typeid(StateB));
    EXPECT_EQ(Journal(), (std::vector<std::string>{"B.Exit", "A.Enter", "A.Exit", "B.Enter"}));
}

TEST_F(StateMachineTest, UpdateReachesOnlyUpdatableStates) {
    _machine.Update();  // nothing current
    Machine().Enter<StateA>();
    // StateA is not IUpdatable, so this call passes it by without an error.
    _machine.Update();
    StateB& b = Machine().Enter<StateB>();
    _machine.Update();
    _machine.Update();
    EXPECT_EQ(b.updates, 2);
}

TEST_F(StateMachineTest, AnEntryFromInsideEnterRunsToTheEndFirst) {
    // The container hands out the same object that the machine enters, so the hook set here takes
    // effect.
    StateA& a = _container.Resolve<StateA>();
    int reentries = 0;
    a.onEnter = [&] {
        // The counter lets just the first entry nest; without it each entry would start another
        // without end.
        if (reentries++ == 0) {
            Machine().Enter<StateA>();
            Journal().push_back("outer continues");
        }
    };
    Machine().Enter<StateA>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Enter", "A.Exit", "A.Enter", "outer continues"}));
}

TEST_F(StateMachineTest, PayloadsAreKeptToEnterAgain) {
    PayloadState& p = Machine().Enter<PayloadState, int>(42);
    Machine().Enter<StateA>();
    EXPECT_TRUE(Machine().Back());
    // Back takes no payload of its own and enters with the stored 42.
    EXPECT_EQ(p.payloads, (std::vector{42, 42}));
}

TEST_F(StateMachineTest, AStateWithoutAnEntryCannotBeCreated) {
    Machine().Enter<StateA>();
    try {
        Machine().Enter<UnregisteredState>();
        FAIL();
    } catch (const hf::Error& e) {
        EXPECT_STREQ(e.what(), "State for UnregisteredState can't be created");
    }
    // The current state was already exited, and stays the current record.
    EXPECT_EQ(Journal().back(), "A.Exit");
    EXPECT_EQ(*Machine().ActiveStateType(), typeid(StateA));
}

}  // namespace
}  // namespace hive::test
