/*
 * Drives a state machine keyed by an enum and records what it does as text: -key when a state
 * ends, =key when StateChanged is raised and +key when a state starts. The fixture registers Red
 * and Green but leaves Broken unknown, and each test begins in Red with an empty record. Both
 * states answer an update with the shared Wanted, so a test picks the next key by setting that
 * field.
 */
#include "framework/fsm/StateMachine.h"
#include "FrameworkTest.h"

using namespace HVUtils::FSM;

namespace {

NAMED_ENUM(Light, Red, Green, Broken);

class StateMachineTest : public FrameworkTest {
protected:
    StateMachineTest() {
        for (const Light key : {Light::Red, Light::Green}) {
            const auto state = MakeRef<LambdaStateBehaviour<Light>>([this] { return Wanted; });
            state->Started = [this, key] { Calls += Format("+{} ", key); };
            state->Ended = [this, key] { Calls += Format("-{} ", key); };
            Machine.AddState(key, state);
        }
        Machine.StateChanged.Subscribe([this](Light key) { Calls += Format("={} ", key); });
        Machine.SwitchToState(Light::Red);
        // Entering Red was recorded too; clearing it lets expectations begin with what follows.
        Calls.clear();
    }

    StateMachine<Light> Machine;
    // Read anew at each update; empty means that the state asks for no change.
    std::optional<Light> Wanted;
    std::string Calls;
};

TEST_F(StateMachineTest, EndsAnnouncesAndStartsEvenForTheCurrentKey) {
    Machine.SwitchToState(Light::Green);
    // A direct switch to the current key still ends and restarts the state, and is logged like the
    // first.
    Machine.SwitchToState(Light::Green);
    EXPECT_EQ(Calls, "-Red =Green +Green -Green =Green +Green ");
    EXPECT_EQ(Logged.Count("[FSM] Switching to state: Green"), 2);
    EXPECT_THROW(Machine.AddState(Light::Red, MakeRef<LambdaStateBehaviour<Light>>()), ArgumentError);
}

TEST_F(StateMachineTest, UpdateSwitchesOnlyToAnotherKey) {
    // No wish and a wish for the current Red both leave the machine alone; only Green causes a
    // switch.
    for (const std::optional<Light> wanted : {std::optional<Light>(), {Light::Red}, {Light::Green}}) {
        Wanted = wanted;
        Machine.Update();
    }
    EXPECT_EQ(Calls, "-Red =Green +Green ");
}

TEST_F(StateMachineTest, AnUnknownKeyLeavesNoStateButKeepsTheLastKey) {
    Machine.SwitchToState(Light::Broken);
    Wanted = Light::Green;
    // Red has already ended, so there is no state to ask and the wish for Green goes unheard.
    Machine.Update();
    EXPECT_EQ(Logged.Take("[FSM] No such state registered in state machine: Broken"), 1);
    EXPECT_EQ(Machine.CurrentState(), Light::Red);
    Machine.SwitchToState(Light::Green);
    // The one -Red stems from the switch to Broken, which announced nothing. The later switch to
    // Green finds no state to end.
    EXPECT_EQ(Calls, "-Red =Green +Green ");
}

TEST_F(StateMachineTest, AStateReachedFromAHandlerStartsOnce) {
    // This handler runs after the recorder and switches again while Green is being announced.
    // Green is already current and so gets ended, but when control returns to the outer switch it
    // must start neither Green nor Red a second time.
    Machine.StateChanged.Subscribe([this](Light key) {
        if (key == Light::Green)
            Machine.SwitchToState(Light::Red);
    });
    Machine.SwitchToState(Light::Green);
    EXPECT_EQ(Calls, "-Red =Green -Green =Red +Red ");
}

TEST_F(StateMachineTest, AnArgumentGoesOnlyToAStateThatTakesOne) {
    struct Blinking final : BaseStateBehaviour<Light>, IStateWithArg<Light, int> {
        Blinking() : BaseStateBehaviour(GameObject::Create("lamp")) {}
        // Exposes a wrong call: if the plain start ran as well, Times would end as 2 when it came
        // first, or as -1 when it came last, instead of 3.
        void StateStarted() override { Times = -1; }
        void StateStarted(const int& times) override { Times += times; }
        std::optional<Light> StateUpdate() override { return {}; }
        void StateEnded() override {}
        int Times = 0;
    };
    const auto blinking = MakeRef<Blinking>();
    Machine.AddState(Light::Broken, blinking);
    Machine.SwitchToState(Light::Broken, 3);
    EXPECT_EQ(blinking->Times, 3);
    // A switch with an argument does not write the "Switching to state" line that a plain one
    // does.
    EXPECT_EQ(Logged.Count("Broken"), 0);
    // Green is a lambda state that takes no int, so the argument is refused with an exception, not
    // dropped.
    EXPECT_THROW(Machine.SwitchToState(Light::Green, 3), CastError);
}

} // namespace
