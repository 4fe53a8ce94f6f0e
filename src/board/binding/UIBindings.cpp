/*
 * Joins the button's click to the toggle at start, not on enabling, so that enabling again adds no
 * second subscription.
 */
#include "board/binding/UIBindings.h"

#include "engine/ui/Button.h"

namespace HVUtils::Binding {

void UIToggleBoolOnClick::Describe(TypeBuilder<UIToggleBoolOnClick>& type) {
    type.Field("Variable", &UIToggleBoolOnClick::Variable).Required();
}

void UIToggleBoolOnClick::Start() {
    GetComponent<Engine::Button>()->Clicked.Subscribe({this, &UIToggleBoolOnClick::Toggle});
}

} // namespace HVUtils::Binding
