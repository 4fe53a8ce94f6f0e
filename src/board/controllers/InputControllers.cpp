/*
 * Carries user input from buttons, text fields and toggles to nodes in this object's scope. Text
 * fields and toggles also take values back from a receiver, and write them to the element only
 * when they differ, so that a value wired round from sender to receiver comes to rest.
 */
#include "board/controllers/InputControllers.h"

#include "base/Quote.h"

namespace HVUtils::Board {

void ButtonController::Describe(TypeBuilder<ButtonController>& type) {
    type.Field("Node", &ButtonController::Node);
}

void ButtonController::Validate(DataCheck& check) {
    CheckIsSet(check, Node, "Node");
}

void ButtonController::Start() {
    // A `SimpleButton` takes precedence: with both kinds present, only its clicks are heard.
    if (const auto simpleButton = GetComponent<SimpleButton>())
        simpleButton->Clicked.Subscribe({this, &ButtonController::OnClick});
    else if (const auto button = GetComponent<Engine::Button>())
        button->Clicked.Subscribe({this, &ButtonController::OnClick});
    else
        Log::Error(*this, "[ButtonController] Missing button in {}", Excerpt(Name()));
}

void ButtonController::OnDisable() {
    // Ends hover and press explicitly, as an object that vanishes under the pointer may get no
    // exit event.
    Node->OnHoverExit(GetScope());
    Node->OnPressExit(GetScope());
}

void TextInputController::Describe(TypeBuilder<TextInputController>& type) {
    type.Base<ReceiverController>();
    type.Field("Sender", &TextInputController::Sender);
}

void TextInputController::OnEnable() {
    Element().ValueChanged.Subscribe({this, &TextInputController::InputValueChanged});
    if (Receiver)
        Subscribe();
    // Sends the text that is already there, since no change event would announce it.
    InputValueChanged(Element().Text());
}

void TextInputController::OnDisable() {
    Element().ValueChanged.Unsubscribe({this, &TextInputController::InputValueChanged});
    Unsubscribe();
}

void TextInputController::OnSet(const std::string& text) {
    // Typing `ab` may bring `ab` back through the receiver. Equal text is not written again.
    if (Element().Text() != text)
        Element().SetText(text);
}

void TextInputController::InputValueChanged(const std::string& value) {
    if (Sender)
        Sender->Value.SetActive(GetScope(), !value.empty(), value);
}

void ToggleController::Describe(TypeBuilder<ToggleController>& type) {
    type.Base<ReceiverController>();
    type.Field("Sender", &ToggleController::Sender);
}

void ToggleController::Awake() {
    ElementController::Awake();
    // Subscribed on waking, not on each enabling, so that there is one subscription however often
    // this is enabled. Unlike the text field, the toggle's initial state is not sent from here.
    Element().ValueChanged.Subscribe({this, &ToggleController::OnValueChanged});
}

void ToggleController::OnEnable() {
    if (Receiver)
        Subscribe();
}

void ToggleController::SetToggleOn() {
    if (!Element().IsOn())
        Element().SetIsOn(true);
}

void ToggleController::SetToggleOff() {
    if (Element().IsOn())
        Element().SetIsOn(false);
}

void ToggleController::OnValueChanged(bool isOn) {
    if (Sender)
        Sender->Value.SetActive(GetScope(), isOn);
}

} // namespace HVUtils::Board
