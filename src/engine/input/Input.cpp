/*
 * Answers questions about input by reading what the run's `InputSystem` has gathered; nothing is
 * stored here. `ThisFrame` is emptied at the end of the frame, while held buttons, touches and the
 * mouse position stay.
 */
#include "engine/input/Input.h"

#include "base/PerRun.h"
#include "engine/input/InputSystem.h"

#include <SDL_keyboard.h>

namespace Engine::Input {

bool KeyDown(Key key) {
    return PerRun<InputSystem>().ThisFrame.KeysDown.Contains(key);
}

bool KeyTyped(Key key) {
    return PerRun<InputSystem>().ThisFrame.KeysTyped.Contains(key);
}

// A view into the live list, which `InputSystem::EndFrame` empties: copy the keys to keep them
// longer.
std::span<const Key> KeysTyped() {
    const List<Key>& keys = PerRun<InputSystem>().ThisFrame.KeysTyped;
    return {keys.begin(), keys.end()};
}

bool Shortcut(Key key) {
    return PerRun<InputSystem>().ThisFrame.Shortcuts.Contains(key);
}

std::string_view Text() {
    return PerRun<InputSystem>().ThisFrame.Text;
}

// The flag makes `InputSystem::OnKey` drop letters, which then arrive through `Text` instead.
void SetTextEntry(bool entering) {
    PerRun<InputSystem>().IsEnteringText = entering;
    if (entering)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

Vec2 MousePosition() {
    return PerRun<InputSystem>().MousePosition;
}

bool ButtonDown(MouseButton button) {
    return PerRun<InputSystem>().ThisFrame.ButtonsDown.Contains(button);
}

bool ButtonHeld(MouseButton button) {
    return PerRun<InputSystem>().ButtonsHeld.Contains(button);
}

Vec2 Wheel() {
    return PerRun<InputSystem>().ThisFrame.Wheel;
}

std::span<const Touch> Touches() {
    const List<Touch>& touches = PerRun<InputSystem>().Touches;
    return {touches.data(), touches.size()};
}

std::optional<Vec2> Press() {
    return PerRun<InputSystem>().ThisFrame.Press;
}

} // namespace Engine::Input
