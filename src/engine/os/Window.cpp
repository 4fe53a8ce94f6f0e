#include "engine/os/Window.h"

#include "base/Log.h"
#include "base/PerRun.h"

#include <SDL.h>
#include <csignal>

namespace Engine {

namespace {

constexpr Vec2Int MinimumSize{240, 320};

/// SDL falls back on drivers that show nothing; that is no display unless it was asked for by name.
bool HasVisibleDriver() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return SDL_getenv("SDL_VIDEODRIVER") || (driver != "offscreen" && driver != "dummy");
}

Vec2Int PortraitThatFits() {
    constexpr int RoomForTitleBar = 64;
    SDL_Rect desktop{};
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0)
        return Window::DefaultSize;
    const int height = Math::Clamp(desktop.h - RoomForTitleBar, MinimumSize.y, 1280);
    return {height * Window::DefaultSize.x / Window::DefaultSize.y, height};
}

} // namespace

Window& Window::Current() {
    return PerRun<Window>();
}

Window::~Window() {
    if (_context)
        SDL_GL_DeleteContext(_context);
    if (_window)
        SDL_DestroyWindow(_window);
    if (_isOpen)
        SDL_Quit();
}

void Window::Open(const WindowSettings& settings) {
    _settings = settings;
    if (settings.Headless)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    else if (!SDL_getenv("XDG_RUNTIME_DIR")) // Wayland cannot work then, and would print a complaint of its own.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1"); // GLX ends the process when it has no driver.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // SDL turns SIGINT and SIGTERM into quit events, but not one that the process was started ignoring, as a shell
    // has its background jobs ignore SIGINT, and as anything that starts the game may do with either.
    for (const int signal : {SIGINT, SIGTERM})
        std::signal(signal, SIG_DFL);
    _isOpen = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!_isOpen || (!settings.Headless && !HasVisibleDriver()))
        throw DisplayError("There is no display: start the game from a desktop, or pass --headless.");

    _pointSize = settings.Size.x > 0 ? settings.Size : settings.Headless ? DefaultSize : PortraitThatFits();
    if (!settings.Headless)
        RequireContext();
    ReadSize();
}

void Window::RequireContext() {
    if (_context)
        return;
    if (!_isOpen)
        throw InvalidOperationError("Nothing can be drawn before the window is open.");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    if (!_window)
        _window =
            SDL_CreateWindow(_settings.Title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, _pointSize.x,
                             _pointSize.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _context = _window ? SDL_GL_CreateContext(_window) : nullptr;
    if (!_context)
        throw DisplayError(Format("There is no OpenGL ES 3.0 ({0}): install libegl-mesa0 and libgl1-mesa-dri.",
                                  std::string(SDL_GetError())));

    if (!IsHeadless()) {
        SDL_SetWindowMinimumSize(_window, MinimumSize.x, MinimumSize.y);
        SDL_GL_SetSwapInterval(1);
    }
}

void Window::Present() {
    SDL_GL_SwapWindow(_window);
}

void Window::PumpEvents() {
    if (!_isOpen)
        return;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        Handle(event);
        Log::Guard(nullptr, [&] { EventReceived.Raise(event); });
    }
}

void Window::Handle(const SDL_Event& event) {
    if (event.type == SDL_QUIT)
        _isCloseRequested = true;
    // Hidden and minimised follow what the window manager last wrote on the window, and a window on the screen may
    // still carry that: one does that the manager left minimised when it quit. Only a window on the screen is pressed.
    if (event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_FINGERDOWN)
        _isMinimized = false;
    if (event.type != SDL_WINDOWEVENT)
        return;

    switch (event.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        _isMinimized = _showsOldFrame = true;
        break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        _isMinimized = false;
        break;
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED:
        ReadSize();
        break;
    }
}

void Window::Resize(Vec2Int points, float density) {
    _headlessDensity = density;
    _pointSize = points;
    if (_window && !IsHeadless())
        SDL_SetWindowSize(_window, points.x, points.y);
    ReadSize();
}

void Window::ReadSize() {
    if (_window && !IsHeadless()) {
        SDL_GetWindowSize(_window, &_pointSize.x, &_pointSize.y);
        SDL_GL_GetDrawableSize(_window, &_pixelSize.x, &_pixelSize.y);
    } else {
        _pixelSize = glm::round(Vec2(_pointSize) * _headlessDensity);
    }
    _pointSize = glm::max(_pointSize, 1);
    _pixelSize = glm::max(_pixelSize, 1);
}

Vec2 Window::ToPixels(Vec2 point) const {
    const Vec2 scaled = point * Vec2(_pixelSize) / Vec2(_pointSize);
    return {scaled.x, static_cast<float>(_pixelSize.y) - scaled.y};
}

Vec2 Window::ToWindowPoint(Vec2 pixels) const {
    return Vec2(pixels.x, static_cast<float>(_pixelSize.y) - pixels.y) * Vec2(_pointSize) / Vec2(_pixelSize);
}

} // namespace Engine

#ifdef __SANITIZE_ADDRESS__
// Unloading the graphics driver strands what its globals point to, and the leak checker would report all of it. So
// under the sanitizer, libraries stay loaded.
extern "C" int dlclose(void*) {
    return 0;
}
#endif
