/*
 * Checks how a singleton component is looked up and how game events reach their listeners, both
 * from code and from scene data. The event tests append to a string on each call, so that one
 * comparison covers who was called, how often and in what order.
 */
#include "FrameworkTest.h"
#include "framework/Singleton.h"
#include "framework/events/GameEvent.h"

using namespace HVUtils;
using namespace HVUtils::Events;

namespace {

class Lighthouse final : public Singleton<Lighthouse> {};

using SingletonTest = FrameworkTest;

TEST_F(SingletonTest, TheYoungestIsRegisteredAndTheSceneIsSearchedAfterAnyIsDestroyed) {
    EXPECT_FALSE(Lighthouse::Instance());
    EXPECT_FALSE(Lighthouse::Instance());
    // A failed lookup is not remembered: both calls above report it.
    EXPECT_EQ(Logged.Take("Lighthouse is needed in the scene, but there is none."), 2);

    const auto first = GameObject::Create("first")->AddComponent<Lighthouse>();
    const auto second = GameObject::Create("second")->AddComponent<Lighthouse>();
    EXPECT_EQ(Lighthouse::Instance(), second);
    Destroy(second);
    // Registering second displaced first, so getting first back takes a search of the scene.
    EXPECT_EQ(Lighthouse::Instance(), first);
}

using GameEventTest = FrameworkTest;

TEST_F(GameEventTest, CallsTypedListenersFirstAndTheLastSubscribedFirst) {
    const auto event = CreateAsset<StringGameEvent>("said");
    std::string calls;
    const Callback<> untyped = [&] { calls += "untyped "; };
    const Callback<std::string> a = [&](const std::string& text) { calls += "a:" + text + " "; };
    event->Subscribe(a);
    event->Subscribe(untyped);
    event->Subscribe([&](const std::string&) { calls += "b "; });
    // Subscribing a again changes nothing: it is called once and keeps its old place, after b.
    event->Subscribe(a);

    event->Invoke("hi");
    // The reset drops the typed listeners but keeps the untyped one, so the second Invoke adds a
    // single "untyped ".
    event->ResetOnExitPlayMode();
    event->Invoke("again");
    EXPECT_EQ(calls, "b a:hi untyped untyped ");
}

TEST_F(GameEventTest, AListenerMayEditTheListWhileItIsCalled) {
    const auto event = CreateAsset<GameEvent<>>("event");
    std::string calls;
    const auto says = [&](char name) { return Callback<>([&calls, name] { calls += name; }); };
    const Callback<> b = says('b'), c = says('c');
    const Callback<> d = [&] {
        calls += 'd';
        // Listeners run from the last to the first, so d removes b and c before their turn. The
        // new e has to wait for the next Invoke, which makes the first round "da" and the second
        // "ea".
        for (const Callback<>& listener : {b, c, d})
            event->Unsubscribe(listener);
        event->Subscribe(says('e'));
    };
    // This list holds copies, so a callback must compare equal to its copies for Unsubscribe to
    // find it.
    for (const Callback<>& listener : {says('a'), b, c, d})
        event->Subscribe(listener);

    event->Invoke();
    EXPECT_EQ(calls, "da");
    event->Invoke();
    EXPECT_EQ(calls, "daea");
}

TEST_F(GameEventTest, EnablingOneObjectSwitchesOthersThroughAnEvent) {
    Open(R"(
dusk: { type: GameEvent }
scene:
  type: Template
  GameObjectsActiveState: { Event: dusk, Objects: ^moon }
  GameObjectsActiveState#2: { Event: dusk, Objects: ^sun, GameObjectActiveState: Inactive }
  children:
    sun: {}
    moon: { active: false }
    bell: { active: false, GameEventOnEnable: { Event: dusk } }
)");
    // Find needs its second argument to see inactive objects. Enabling bell raises dusk, on which
    // the first component switches moon on, its default, and the second switches sun off.
    Scene::Find("bell", true)->SetActive(true);
    EXPECT_TRUE(Scene::Find("moon"));
    EXPECT_FALSE(Scene::Find("sun"));
}

} // namespace
