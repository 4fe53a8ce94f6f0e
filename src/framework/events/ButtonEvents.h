#pragma once

#include "framework/events/GameEvent.h"

namespace HVUtils::Events::Components {

/// Raises a game event when the button on its scene object is clicked.
class UIEventOnButtonClick final : public Component {
public:
    static void Describe(TypeBuilder<UIEventOnButtonClick>& type);

    Handle<GameEvent<>> Event;

private:
    void Start() override;
};

/// The same, with a scene object as the event's value.
class UIGameObjectEventOnButtonClick final : public Component {
public:
    static void Describe(TypeBuilder<UIGameObjectEventOnButtonClick>& type);

    Handle<GameObjectGameEvent> Event;
    Handle<GameObject> Object;

private:
    void Start() override;
};

} // namespace HVUtils::Events::Components
