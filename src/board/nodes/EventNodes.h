/*
 * Links game events and the board in both directions: listeners subscribe in PostInitialize and
 * turn each raise into a global pulse, and raisers turn each activation into an Invoke. Templates
 * hold the fields and logic for events that carry a value, and the final classes fix its type.
 * When a raiser and a listener hold the same event, activating the one pulses the other, whatever
 * the scope of the activation.
 */
#pragma once

#include "board/NodeBases.h"
#include "framework/events/GameEvent.h"

namespace HVUtils::Board::inline Nodes {

/// Pulses globally when the event is raised.
class GameEventListenerNode final : public SourceNode {
public:
    static void Describe(TypeBuilder<GameEventListenerNode>& type);

    void PostInitialize() override;

    // The type is qualified because the member has the same name and hides it inside the class.
    Board::Output Output;
    Handle<Events::GameEvent<>> Event;

private:
    void OnGameEvent() { Output.ActivateAndDeactivateInstantGlobal(); }
};

// Drops the scope and the value of its activation, so activations in different scopes raise the
// event alike.
class GameEventRaiserNode final : public ActionNode {
public:
    static void Describe(TypeBuilder<GameEventRaiserNode>& type);

    void OnPortActivated(const Scope&, int, const Value&) override { Event->Invoke(); }

    Handle<Events::GameEvent<>> Event;
};

/// Pulses globally with the event's value.
template <class T>
class BaseGameEventListenerNode : public SourceNode {
public:
    static void Describe(TypeBuilder<BaseGameEventListenerNode>& type) {
        type.Field("Output", &BaseGameEventListenerNode::Output);
        type.Field("Event", &BaseGameEventListenerNode::Event).Required();
    }

    // Uses Event unchecked, unlike the plain listener, and so depends on the field being set as
    // Describe demands.
    void PostInitialize() override { Event->Subscribe({this, &BaseGameEventListenerNode::OnGameEvent}); }

    Board::Output Output;
    Handle<Events::GameEvent<T>> Event;

private:
    void OnGameEvent(const T& value) { Output.ActivateAndDeactivateInstantGlobal(value); }
};

// Raises the event with the activation's value, read as T. A derived class overrides
// OnPortActivated where a plain Get does not suit its type, as the string raiser does.
template <class T>
class BaseGameEventRaiserNode : public ActionNode {
public:
    static void Describe(TypeBuilder<BaseGameEventRaiserNode>& type) {
        type.Field("Event", &BaseGameEventRaiserNode::Event).Required();
    }

    void OnPortActivated(const Scope&, int, const Value& arg) override { Event->Invoke(arg.Get<T>()); }

    Handle<Events::GameEvent<T>> Event;
};

class GameObjectGameEventListenerNode final : public BaseGameEventListenerNode<Handle<GameObject>> {
public:
    static void Describe(TypeBuilder<GameObjectGameEventListenerNode>& type);
};

class StringGameEventListenerNode final : public BaseGameEventListenerNode<std::string> {
public:
    static void Describe(TypeBuilder<StringGameEventListenerNode>& type);
};

/// Raises an absent value as empty text.
class StringGameEventRaiserNode final : public BaseGameEventRaiserNode<std::string> {
public:
    static void Describe(TypeBuilder<StringGameEventRaiserNode>& type);

    void OnPortActivated(const Scope&, int, const Value& arg) override { Event->Invoke(TextOf(arg)); }
};

} // namespace HVUtils::Board::inline Nodes
