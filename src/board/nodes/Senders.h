/*
 * Lets code start board paths by calling methods on a node, which hand the scope, and a value if
 * there is one, to an `Output`. The nodes remember nothing about which scopes are active. A caller
 * that activates a scope must therefore end it itself with the same scope, or use the instant
 * form, which does both in one call.
 */
#pragma once

#include "board/NodeBases.h"

// The starts of board paths that code drives.
namespace HVUtils::Board::inline Nodes {

// Sends a bare signal, without a value.
class SenderNode : public SourceNode {
public:
    static void Describe(TypeBuilder<SenderNode>& type);

    void Activate(const Scope& scope) { Value.Activate(scope); }
    void Deactivate(const Scope& scope) { Value.Deactivate(scope); }
    void ActivateDeactivateInstance(const Scope& scope) { Value.ActivateAndDeactivateInstant(scope); }

    Output Value;
};

// Sends a signal with a value whose type is fixed at compile time. Deactivation takes only the
// scope, since there is no value to withdraw by name.
template <class T>
class BaseSenderNode : public SourceNode {
public:
    static void Describe(TypeBuilder<BaseSenderNode>& type) { type.Field("Value", &BaseSenderNode::Value); }

    void Activate(const Scope& scope, const T& value) { Value.Activate(scope, value); }
    void Deactivate(const Scope& scope) { Value.Deactivate(scope); }
    void ActivateDeactivateInstant(const Scope& scope, const T& value) {
        Value.ActivateAndDeactivateInstant(scope, value);
    }

    Output Value;
};

inline namespace Data {

class StringSenderNode final : public BaseSenderNode<std::string> {
public:
    static void Describe(TypeBuilder<StringSenderNode>& type);
};

} // namespace Data

inline namespace Velmor {

class GameObjectSenderNode final : public BaseSenderNode<Handle<GameObject>> {
public:
    static void Describe(TypeBuilder<GameObjectSenderNode>& type);
};

// Every event carries the button instance as its scope, which keeps the signals of several
// instances on one board apart.
class ButtonSenderNode final : public SourceNode {
public:
    static void Describe(TypeBuilder<ButtonSenderNode>& type);

    // A click has no duration, so it is a pulse. Hover and press last from enter to exit and are
    // tracked on separate outputs, so both can be active together.
    void OnClick(const Scope& instance) { Clicked.ActivateAndDeactivateInstant(instance); }
    void OnHoverEnter(const Scope& instance) { Hovered.Activate(instance); }
    void OnHoverExit(const Scope& instance) { Hovered.Deactivate(instance); }
    void OnPressEnter(const Scope& instance) { Pressed.Activate(instance); }
    void OnPressExit(const Scope& instance) { Pressed.Deactivate(instance); }

    Output Clicked;
    Output Hovered;
    /// Nothing activates it.
    Output Disabled;
    Output Pressed;
};

} // namespace Velmor
} // namespace HVUtils::Board::inline Nodes
