#pragma once

#include "engine/Core.h"
#include "framework/events/GameEventListeners.h"

namespace HVUtils::Events {

/// An asset that joins whoever raises an event to whoever listens, without either knowing the other.
class BaseGameEvent : public Asset {
public:
    static void Describe(TypeBuilder<BaseGameEvent>& type) {
        type.Field("DeveloperDescription", &BaseGameEvent::DeveloperDescription);
    }

    void Subscribe(Callback<> listener) { EventListeners.Add(std::move(listener)); }
    void Unsubscribe(const Callback<>& listener) { EventListeners.Remove(listener); }

    std::string DeveloperDescription;

protected:
    GameEventListeners<> EventListeners;
};

/// A game event that carries a value. Its typed listeners run before its untyped ones.
template <class T = void>
class GameEvent : public BaseGameEvent {
public:
    void Subscribe(Callback<T> listener) { _eventGenericListeners.Add(std::move(listener)); }
    void Unsubscribe(const Callback<T>& listener) { _eventGenericListeners.Remove(listener); }

    // Templates, so that `{this, &Foo::OnBar}` means a typed listener. Spell an untyped one `Callback<>(...)`.
    void Subscribe(std::same_as<Callback<>> auto listener) { BaseGameEvent::Subscribe(std::move(listener)); }
    void Unsubscribe(const std::same_as<Callback<>> auto& listener) { BaseGameEvent::Unsubscribe(listener); }

    void Invoke(const T& e) const {
        _eventGenericListeners.Invoke(e);
        EventListeners.Invoke();
    }

    /// Drops the typed listeners only.
    void ResetOnExitPlayMode() { _eventGenericListeners.Clear(); }

private:
    GameEventListeners<T> _eventGenericListeners;
};

template <>
class GameEvent<void> : public BaseGameEvent {
public:
    static void Describe(TypeBuilder<GameEvent>& type) {
        type.Base<BaseGameEvent>();
        type.Name("GameEvent");
        type.Method("Invoke", &GameEvent::Invoke);
    }

    void Invoke() { EventListeners.Invoke(); }
};

class GameObjectGameEvent final : public GameEvent<Handle<GameObject>> {};

class StringGameEvent final : public GameEvent<std::string> {};

template <class T>
struct IGameEventListener {
    virtual ~IGameEventListener() = default;
    virtual void OnGameEvent(const T& e) = 0;
};

} // namespace HVUtils::Events
