#include "framework/events/ButtonEvents.h"

#include "base/Quote.h"
#include "engine/ui/Button.h"

namespace HVUtils::Events::Components {

void UIEventOnButtonClick::Describe(TypeBuilder<UIEventOnButtonClick>& type) {
    type.Field("Event", &UIEventOnButtonClick::Event);
}

void UIEventOnButtonClick::Start() {
    if (!Event)
        return Log::Error(GetGameObject(), "[UIEventOnButtonClick] Missing event in {}", Excerpt(Name()));
    GetComponent<Engine::Button>()->Clicked.Subscribe({this, [this] { Event->Invoke(); }});
}

void UIGameObjectEventOnButtonClick::Describe(TypeBuilder<UIGameObjectEventOnButtonClick>& type) {
    type.Field("Event", &UIGameObjectEventOnButtonClick::Event).Required();
    type.Field("Object", &UIGameObjectEventOnButtonClick::Object);
}

void UIGameObjectEventOnButtonClick::Start() {
    GetComponent<Engine::Button>()->Clicked.Subscribe({this, [this] { Event->Invoke(Object); }});
}

} // namespace HVUtils::Events::Components
