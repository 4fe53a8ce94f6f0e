/*
 * Turns screen positions, keys and text into SDL events. Each function ends in Push, which throws
 * unless SDL queues the event. Mouse positions become whole window points, finger positions shares
 * of the display. No state is kept between calls, so whoever sends a press must also send its
 * release.
 */
#include "support/Devices.h"

#include "engine/input/InputSystem.h"
#include "engine/os/Display.h"
#include "engine/os/Window.h"

#include <SDL_events.h>

namespace Devices {

using namespace Engine;

namespace {

void Push(SDL_Event event) {
    // SDL_PushEvent returns 1 for a queued event, 0 for one that a filter dropped and a negative
    // number for an error.
    if (SDL_PushEvent(&event) != 1)
        throw InvalidOperationError(std::string("The window takes no input: ") + SDL_GetError());
}

Vec2Int ToPoint(Vec2 position) {
    // Rounds first, because the conversion to whole numbers cuts off the fraction: 99.7 would
    // become 99.
    return glm::round(Window::Current().ToWindowPoint(position));
}

void PushFinger(Uint32 type, int finger, Vec2 position) {
    const Vec2 share = position / Vec2(Display::Size());
    // SDL counts y from the top: on a display 1000 high, y 250 is a share of 0.25 and is sent as
    // 0.75.
    Push({.tfinger = {.type = type, .touchId = 1, .fingerId = finger, .x = share.x, .y = 1 - share.y}});
}

} // namespace

void MoveMouse(Vec2 position) {
    const Vec2Int point = ToPoint(position);
    Push({.motion = {.type = SDL_MOUSEMOTION, .x = point.x, .y = point.y}});
}

void MouseButton(Vec2 position, bool down, Engine::MouseButton button) {
    // Indexed by the enum's value, so the order here must match the enumerators.
    constexpr Uint8 numbers[] = {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT, SDL_BUTTON_MIDDLE};
    const Vec2Int point = ToPoint(position);
    Push({.button = {.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP,
                     .button = numbers[static_cast<int>(button)],
                     .state = down,
                     .clicks = 1,
                     .x = point.x,
                     .y = point.y}});
}

void TurnWheel(Vec2 notches) {
    // Half a notch is cut to 0 here and shows only in the precise fields.
    const Vec2Int whole = notches;
    Push({.wheel = {.type = SDL_MOUSEWHEEL, .x = whole.x, .y = whole.y, .preciseX = notches.x, .preciseY = notches.y}});
}

void FingerDown(int finger, Vec2 position) {
    PushFinger(SDL_FINGERDOWN, finger, position);
}

void MoveFinger(int finger, Vec2 position) {
    PushFinger(SDL_FINGERMOTION, finger, position);
}

void FingerUp(int finger, Vec2 position) {
    PushFinger(SDL_FINGERUP, finger, position);
}

void HitKey(Key key, bool control) {
    const auto modifiers = static_cast<Uint16>(control ? KMOD_LCTRL : KMOD_NONE);
    for (const Uint32 type : {SDL_KEYDOWN, SDL_KEYUP})
        Push({.key = {.type = type,
                      .state = type == SDL_KEYDOWN,
                      .keysym = {.sym = InputSystem::KeyCode(key), .mod = modifiers}}});
}

void TypeText(std::string_view text) {
    // One event for each character, with its continuation bytes.
    while (!text.empty()) {
        std::size_t length = 1;
        // Bytes of the form 10xxxxxx continue a UTF-8 character: "é" is C3 A9, so length becomes
        // 2.
        while (length < std::min<std::size_t>(text.size(), 4) && (text[length] & 0xC0) == 0x80)
            ++length;
        // The rest of the text array is zero, which terminates the few bytes copied in.
        SDL_Event event{.text = {.type = SDL_TEXTINPUT}};
        text.remove_prefix(text.copy(event.text.text, length));
        Push(event);
    }
}

void MinimizeWindow(bool minimized) {
    Push({.window = {.type = SDL_WINDOWEVENT,
                     .event = static_cast<Uint8>(minimized ? SDL_WINDOWEVENT_MINIMIZED : SDL_WINDOWEVENT_RESTORED)}});
}

} // namespace Devices
