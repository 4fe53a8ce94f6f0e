#pragma once

#include "board/ScopedController.h"
#include "board/nodes/Receivers.h"
#include "board/nodes/Senders.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "framework/utils/SimpleButton.h"

// Controllers of the things that the player operates.
namespace HVUtils::Board::inline Controllers {

/// Sends the clicks of its object's `SimpleButton` or `Button`, and whether it is hovered and pressed.
class ButtonController final : public ScopedController,
                               public Engine::IPointerEnterHandler,
                               public Engine::IPointerExitHandler,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerUpHandler {
public:
    static void Describe(TypeBuilder<ButtonController>& type);

    void Validate(DataCheck& check) override;

    void OnPointerEnter(const Engine::PointerEvent&) override { Node->OnHoverEnter(GetScope()); }
    void OnPointerExit(const Engine::PointerEvent&) override { Node->OnHoverExit(GetScope()); }
    void OnPointerDown(const Engine::PointerEvent&) override { Node->OnPressEnter(GetScope()); }
    void OnPointerUp(const Engine::PointerEvent&) override { Node->OnPressExit(GetScope()); }

    Handle<ButtonSenderNode> Node;

private:
    void Start() override;
    void OnDisable() override;

    void OnClick() { Node->OnClick(GetScope()); }
};

class ButtonInteractableController final : public ElementController<ReceiverNode, SimpleButton> {
    void OnSet() override { Element().IsInteractable = true; }
    void OnReset() override { Element().IsInteractable = false; }
};

/// Sends the field's text, or goes off when there is none, and shows the text that it receives. Both nodes are
/// optional.
class TextInputController final : public ElementController<StringReceiverNode, Engine::TextInput> {
public:
    static void Describe(TypeBuilder<TextInputController>& type);

    void Validate(DataCheck& check) override { CheckHasComponent<Engine::TextInput>(check, *this); }

    Handle<StringSenderNode> Sender;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSet(const std::string& text) override;

    void InputValueChanged(const std::string& value);
};

/// Holds its sender active while the toggle is on, and has the toggle follow its receiver. Both nodes are optional.
class ToggleController final : public ElementController<ReceiverNode, Engine::Toggle> {
public:
    static void Describe(TypeBuilder<ToggleController>& type);

    void Validate(DataCheck& check) override { CheckHasComponent<Engine::Toggle>(check, *this); }

    Handle<SenderNode> Sender;

private:
    void Awake() override;
    void OnEnable() override;
    void OnSet() override { SetToggleOn(); }
    void OnReset() override { SetToggleOff(); }

    void SetToggleOn();
    void SetToggleOff();
    void OnValueChanged(bool isOn);
};

} // namespace HVUtils::Board::inline Controllers
