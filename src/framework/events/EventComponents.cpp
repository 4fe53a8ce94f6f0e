#include "framework/events/EventComponents.h"

namespace HVUtils::Events::Components {

void GameEventListener::Describe(TypeBuilder<GameEventListener>& type) {
    type.Field("Event", &GameEventListener::Event).Required();
}

void GameEventListener::Start() {
    Event->Subscribe({this, &GameEventListener::OnEventTriggered});
}

void GameEventListener::OnDestroy() {
    if (Event)
        Event->Unsubscribe({this, &GameEventListener::OnEventTriggered});
}

void GameEventOnEnable::Describe(TypeBuilder<GameEventOnEnable>& type) {
    type.Field("Event", &GameEventOnEnable::Event);
}

void GameEventOnEnable::OnEnable() {
    if (Event)
        Event->Invoke();
}

void GameObjectsActiveState::Describe(TypeBuilder<GameObjectsActiveState>& type) {
    type.Field("Objects", &GameObjectsActiveState::Objects);
    type.Field("Event", &GameObjectsActiveState::Event).Required();
    type.Field("GameObjectActiveState", &GameObjectsActiveState::GameObjectActiveState);
    type.Method("SwitchActiveState", &GameObjectsActiveState::SwitchActiveState);
}

void GameObjectsActiveState::SwitchActiveState() {
    for (int i = 0; i < Objects.Count(); ++i)
        Objects[i]->SetActive(GameObjectActiveState == GameObjectActiveStates::Active);
}

void GameObjectsActiveState::Awake() {
    Event->Subscribe({this, &GameObjectsActiveState::SwitchActiveState});
}

void GameObjectsActiveState::OnDestroy() {
    if (Event)
        Event->Unsubscribe({this, &GameObjectsActiveState::SwitchActiveState});
}

} // namespace HVUtils::Events::Components
