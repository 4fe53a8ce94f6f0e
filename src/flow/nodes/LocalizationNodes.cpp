/*
 * Publishes localized texts and switches the language. The nodes do not poll: they subscribe to a
 * text or to the locale, and the callbacks drive the outputs. `LocalizeNode` keeps a state per
 * scope, whose lifetime bounds its subscription.
 */
#include "flow/nodes/LocalizationNodes.h"

namespace Nodes::inline Localization {

void LocalizedStringNode::Describe(TypeBuilder<LocalizedStringNode>& type) {
    type.Field("LocalizedValue", &LocalizedStringNode::LocalizedValue);
    type.Field("LocalizedString", &LocalizedStringNode::LocalizedString).Required();
}

void LocalizedStringNode::PostInitialize() {
    // Removed first, so that a repeated start-up does not leave two subscriptions.
    LocalizedString.Unsubscribe({this, &LocalizedStringNode::OnTextChanged});
    LocalizedString.Subscribe({this, &LocalizedStringNode::OnTextChanged});
}

void LocalizeNode::Describe(TypeBuilder<LocalizeNode>& type) {
    type.Field("LocalizedValue", &LocalizeNode::LocalizedValue);
}

void LocalizeNode::OnValue(const Board::Scope& scope, const Engine::LocalizedString& text) {
    // Erasing ends the subscription to the previous text, which could otherwise still publish into
    // this scope.
    _scopedStates.erase(scope);
    ScopedState& state = _scopedStates[scope];
    state.Text = text;
    // `&state` stays valid when other scopes are added, because `unordered_map` does not move its
    // elements on a rehash.
    text.Subscribe({&state, [this, scope](const std::string& value) { LocalizedValue.Activate(scope, value); }});
}

void LocalizeNode::OnPortDeactivated(const Board::Scope& scope, int) {
    // A scope with no stored text has nothing to switch off.
    if (_scopedStates.erase(scope))
        LocalizedValue.Deactivate(scope);
}

void SelectLocaleNode::Describe(TypeBuilder<SelectLocaleNode>& type) {
    type.Field("Locale", &SelectLocaleNode::Locale).Required();
    type.Field("IsSelected", &SelectLocaleNode::IsSelected);
}

void SelectLocaleNode::PostInitialize() {
    Engine::Localization::LocaleChanged().Resubscribe({this, &SelectLocaleNode::OnLocaleChanged});
    // Sets `IsSelected` for the language already in use; afterwards it follows the event, not the
    // port.
    OnLocaleChanged(Engine::Localization::SelectedLocale());
}

void SelectLocaleNode::OnPortActivated(const Board::Scope&, int, const Value&) {
    Engine::Localization::SelectLocale(Locale);
}

} // namespace Nodes::inline Localization
