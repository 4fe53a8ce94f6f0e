#pragma once

#include "framework/events/GameEvent.h"

namespace HVUtils::Events::Components {

/// Base of a component that reacts to a game event from its first frame until it is destroyed.
class GameEventListener : public Component {
public:
    static void Describe(TypeBuilder<GameEventListener>& type);

    Handle<GameEvent<>> Event;

protected:
    virtual void OnEventTriggered() = 0;

    void Start() override;
    void OnDestroy() override;
};

class GameEventOnEnable final : public Component {
public:
    static void Describe(TypeBuilder<GameEventOnEnable>& type);

    Handle<GameEvent<>> Event;

private:
    void OnEnable() override;
};

/// Switches scene objects on or off when a game event fires.
class GameObjectsActiveState final : public Component {
public:
    NAMED_MEMBER_ENUM(GameObjectActiveStates, Active = 0, Inactive = 1);

    static void Describe(TypeBuilder<GameObjectsActiveState>& type);

    void SwitchActiveState();

    List<Handle<GameObject>> Objects;
    Handle<GameEvent<>> Event;
    GameObjectActiveStates GameObjectActiveState = GameObjectActiveStates::Active;

private:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace HVUtils::Events::Components
