#pragma once

#include "base/Trackable.h"
#include "engine/input/Input.h"
#include "engine/input/Pointer.h"

union SDL_Event;

namespace Engine {

/// Gathers the window's input events, and plays those of the pointers to the scene in the frame's input phase.
class InputSystem final : public Trackable {
public:
    /// What has happened since the last frame.
    struct Frame {
        List<Key> KeysDown;
        List<Key> KeysTyped;
        /// Keys struck with Ctrl held, or Command on a Mac.
        List<Key> Shortcuts;
        List<MouseButton> ButtonsDown;
        std::string Text;
        Vec2 Wheel{};
        std::optional<Vec2> Press;
    };

    /// Hooks input into this run's window and frame loop.
    static void Start();

    /// The window system's number for a key.
    static int KeyCode(Key key);

    Frame ThisFrame;
    Vec2 MousePosition{};
    List<MouseButton> ButtonsHeld;
    List<Touch> Touches;
    bool IsEnteringText = false;

private:
    enum class Action { Move, Press, Release, Leave };

    struct Sample {
        int PointerId;
        Action What;
        Vec2 Position;
    };

    void OnWindowEvent(const SDL_Event& event);
    void OnKey(const SDL_Event& event);
    void OnMouseButton(const SDL_Event& event);
    void OnFinger(const SDL_Event& event);

    void Queue(const Sample& sample);
    void DeliverAll();
    void Deliver(const Sample& sample);
    void EndFrame();

    List<Sample> _samples;
    /// The mouse while it is over the window or pressed, and the fingers that are down.
    List<Pointer> _pointers;
    /// The system's ids of the fingers in `Touches`.
    List<std::int64_t> _fingers;
};

} // namespace Engine
