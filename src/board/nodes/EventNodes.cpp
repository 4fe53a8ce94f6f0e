/*
 * Registers the titles and fields of the event nodes, and hooks the plain listener up to its
 * event. The typed nodes add a title to what their base templates describe.
 */
#include "board/nodes/EventNodes.h"

namespace HVUtils::Board {

void GameEventListenerNode::Describe(TypeBuilder<GameEventListenerNode>& type) {
    type.Display("Событие произошло", Styles::GameEvent);
    type.Field("Output", &GameEventListenerNode::Output);
    type.Field("Event", &GameEventListenerNode::Event);
}

void GameEventListenerNode::PostInitialize() {
    // Event is not marked as required for this node, so a listener without one is allowed and
    // never pulses.
    if (Event)
        Event->Subscribe({this, &GameEventListenerNode::OnGameEvent});
}

void GameEventRaiserNode::Describe(TypeBuilder<GameEventRaiserNode>& type) {
    type.Display("Кинуть событие", Styles::GameEvent);
    type.Field("Event", &GameEventRaiserNode::Event).Required();
}

void GameObjectGameEventListenerNode::Describe(TypeBuilder<GameObjectGameEventListenerNode>& type) {
    // Brings in Output and the required Event, which are declared in the base template.
    type.Base<BaseGameEventListenerNode>();
    type.Display("Событие произошло (GameObject)", Styles::GameEvent);
}

void StringGameEventListenerNode::Describe(TypeBuilder<StringGameEventListenerNode>& type) {
    type.Base<BaseGameEventListenerNode>();
    type.Display("Событие произошло (string)", Styles::GameEvent);
}

void StringGameEventRaiserNode::Describe(TypeBuilder<StringGameEventRaiserNode>& type) {
    type.Base<BaseGameEventRaiserNode>();
    type.Display("Кинуть событие (string)", Styles::GameEvent);
}

} // namespace HVUtils::Board
