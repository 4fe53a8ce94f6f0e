/*
 * Collects window events into per-frame state and a queue of pointer samples, then plays that
 * queue to the `Pointer` objects. `OnWindowEvent` fills both, `DeliverAll` plays the samples in
 * the input phase, and `EndFrame` empties them. Samples keep their order, so a press and a release
 * within one frame both reach the scene. A sample queued between `DeliverAll` and `EndFrame` would
 * be cleared unplayed.
 */
#include "engine/input/InputSystem.h"

#include "base/PerRun.h"
#include "base/Strings.h"
#include "engine/input/ColliderRaycaster.h"
#include "engine/input/Pointers.h"
#include "engine/os/Display.h"
#include "engine/os/Window.h"
#include "engine/scene/FrameLoop.h"

#include <SDL_events.h>

namespace Engine {

namespace {

constexpr int Mouse = PointerEvent::MouseId;

bool IsLetter(Key key) {
    return key >= Key::A && key <= Key::Z;
}

// Keypad Enter counts as Return, and Android's back button as Escape. A key that `Key` does not
// list gives `None`.
Key ToKey(SDL_Keycode code) {
    code = code == SDLK_KP_ENTER ? SDLK_RETURN : code == SDLK_AC_BACK ? SDLK_ESCAPE : code;
    for (const Key key : EnumValues<Key>())
        if (InputSystem::KeyCode(key) == code)
            return key;
    return Key::None;
}

/// Touch pads report fingers too, but move the mouse.
bool IsTouchScreen(SDL_TouchID device) {
    const SDL_TouchDeviceType type = SDL_GetTouchDeviceType(device);
    return device != SDL_MOUSE_TOUCHID && type != SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE &&
           type != SDL_TOUCH_DEVICE_INDIRECT_RELATIVE;
}

// With ids 0 and 2 in use the answer is 1, so the next finger takes up the id of a lifted one.
int LowestFreeId(const List<Touch>& touches) {
    int id = 0;
    while (std::ranges::find(touches, id, &Touch::FingerId) != touches.end())
        ++id;
    return id;
}

} // namespace

void InputSystem::Start() {
    Pointers::AddRaycaster(PerRun<ColliderRaycaster>());
    InputSystem* system = &PerRun<InputSystem>();
    Window::Current().EventReceived.Subscribe({system, &InputSystem::OnWindowEvent});
    FrameLoop::On(Phase::Input).Subscribe({system, &InputSystem::DeliverAll});
    FrameLoop::On(Phase::EndOfFrame).Subscribe({system, &InputSystem::EndFrame});
}

// `LeftArrow` is looked up as "Left". A new `Key` must carry SDL's own name, or `ToKey` will not
// find it.
int InputSystem::KeyCode(Key key) {
    // Our keys have the window system's names, but for the arrows' suffix.
    return SDL_GetKeyFromName(Strings::Replace(EnumName(key), "Arrow", "").c_str());
}

void InputSystem::OnWindowEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN:
        OnKey(event);
        break;
    case SDL_TEXTINPUT:
        ThisFrame.Text += event.text.text;
        break;
    case SDL_MOUSEMOTION:
        MousePosition = Window::Current().ToPixels({event.motion.x, event.motion.y});
        // SDL also imitates a mouse from touches; those fingers are queued by `OnFinger` and would
        // otherwise act twice.
        if (event.motion.which != SDL_TOUCH_MOUSEID)
            Queue({Mouse, Action::Move, MousePosition});
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        OnMouseButton(event);
        break;
    case SDL_MOUSEWHEEL:
        ThisFrame.Wheel += Vec2(event.wheel.preciseX, event.wheel.preciseY);
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        OnFinger(event);
        break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_LEAVE)
            Queue({Mouse, Action::Leave, MousePosition});
        break;
    }
}

void InputSystem::OnKey(const SDL_Event& event) {
    const Key key = ToKey(event.key.keysym.sym);
    // Noted before letters are filtered out, so that Ctrl+C still counts in a text field.
    if (key != Key::None && (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) != 0)
        ThisFrame.Shortcuts.push_back(key);
    if (key == Key::None || (IsEnteringText && IsLetter(key)))
        return;
    ThisFrame.KeysTyped.push_back(key);
    // Holding Backspace adds to `KeysTyped` at each repeat, but to `KeysDown` once.
    if (!event.key.repeat)
        ThisFrame.KeysDown.push_back(key);
}

void InputSystem::OnMouseButton(const SDL_Event& event) {
    const SDL_MouseButtonEvent& mouse = event.button;
    if (mouse.which == SDL_TOUCH_MOUSEID || mouse.button > SDL_BUTTON_RIGHT)
        return;
    const MouseButton button = mouse.button == SDL_BUTTON_LEFT    ? MouseButton::Left
                               : mouse.button == SDL_BUTTON_RIGHT ? MouseButton::Right
                                                                  : MouseButton::Middle;
    const bool isDown = event.type == SDL_MOUSEBUTTONDOWN;
    // The player cannot see what such a press would land on.
    if (isDown && Window::Current().ShowsOldFrame())
        return;
    MousePosition = Window::Current().ToPixels({mouse.x, mouse.y});
    // Removed on a press too, so that a button is listed once even if its release was missed.
    ButtonsHeld.Remove(button);
    if (isDown) {
        ButtonsHeld.push_back(button);
        ThisFrame.ButtonsDown.push_back(button);
    }
    if (button == MouseButton::Left)
        Queue({Mouse, isDown ? Action::Press : Action::Release, MousePosition});
}

void InputSystem::OnFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    if (!IsTouchScreen(finger.touchId))
        return;
    // SDL gives fractions with y down: (0.25, 0.1) on a 1000 by 2000 display becomes (250, 1800).
    const Vec2 position = Vec2(finger.x, 1 - finger.y) * Vec2(Display::Size());
    const int index = _fingers.IndexOf(finger.fingerId);
    if (index < 0) {
        // An unknown finger can only start with a press. One whose press was ignored stays ignored
        // until it is lifted.
        if (event.type != SDL_FINGERDOWN || Window::Current().ShowsOldFrame())
            return;
        _fingers.push_back(finger.fingerId);
        Touches.push_back({LowestFreeId(Touches), position});
        Queue({Touches.back().FingerId, Action::Press, position});
        return;
    }

    // `_fingers` and `Touches` run in parallel: one index serves both, so they must grow and
    // shrink together.
    Touch& touch = Touches[index];
    // Adds up over the frame: from 100 to 110 to 125 gives 25.
    touch.Delta += position - std::exchange(touch.Position, position);
    if (event.type != SDL_FINGERUP) {
        Queue({touch.FingerId, Action::Move, position});
        return;
    }
    // The release must come first, since `Deliver` ignores a leave while the pointer is pressed.
    Queue({touch.FingerId, Action::Release, position});
    Queue({touch.FingerId, Action::Leave, position});
    _fingers.RemoveAt(index);
    Touches.RemoveAt(index);
}

void InputSystem::Queue(const Sample& sample) {
    if (sample.What == Action::Press)
        ThisFrame.Press = sample.Position;

    // A fast mouse reports many times per frame; handlers get the whole movement as one.
    const auto previous = std::ranges::find(_samples.rbegin(), _samples.rend(), sample.PointerId, &Sample::PointerId);
    // A move is merged only if the pointer's latest sample is a move too: move 10, move 20, press,
    // move 30 becomes move 20, press, move 30.
    if (sample.What == Action::Move && previous != _samples.rend() && previous->What == Action::Move)
        *previous = sample;
    else
        _samples.push_back(sample);
}

void InputSystem::DeliverAll() {
    // A pointer without samples is still moved, to where it already is, which renews its hover.
    for (Pointer& pointer : _pointers)
        if (std::ranges::find(_samples, pointer.Id(), &Sample::PointerId) == _samples.end())
            pointer.MoveTo(pointer.Position());
    for (const Sample& sample : _samples)
        Deliver(sample);

    // Looked up after the samples, which may add or remove pointers; the wheel goes to what the
    // mouse ended on.
    const auto mouse = std::ranges::find(_pointers, Mouse, &Pointer::Id);
    if (mouse != _pointers.end() && ThisFrame.Wheel != Vec2(0))
        mouse->Scroll(ThisFrame.Wheel);
}

void InputSystem::Deliver(const Sample& sample) {
    auto pointer = std::ranges::find(_pointers, sample.PointerId, &Pointer::Id);
    if (sample.What == Action::Leave) {
        // A mouse dragged out of the window keeps its pointer, so the drag can go on.
        if (pointer != _pointers.end() && !pointer->IsPressed()) {
            pointer->Leave();
            _pointers.erase(pointer);
        }
        return;
    }

    if (pointer == _pointers.end())
        pointer = _pointers.insert(pointer, Pointer(sample.PointerId, sample.Position));
    // Brings `Hit` up to date, which `Press` and `Release` go by.
    pointer->MoveTo(sample.Position);
    if (sample.What == Action::Press)
        pointer->Press();
    else if (sample.What == Action::Release)
        pointer->Release();
}

void InputSystem::EndFrame() {
    _samples.clear();
    ThisFrame = {};
    for (Touch& touch : Touches)
        touch.Delta = {};
}

} // namespace Engine
