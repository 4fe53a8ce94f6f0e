#pragma once

#include "base/Event.h"
#include "base/Geometry.h"

struct SDL_Window;
union SDL_Event;

namespace Engine {

/// There is no display, or no OpenGL ES. The message tells the player what to do.
struct DisplayError : Exception {
    using Exception::Exception;
};

struct WindowSettings {
    std::string Title;
    /// In points. At zero, the window is as tall a portrait as fits the desktop.
    Vec2Int Size{};
    bool Headless = false;
};

/// The application's one window. Until it is opened it has a size, but no events and nothing to draw with.
class Window {
public:
    static constexpr Vec2Int DefaultSize{540, 960};

    static Window& Current();

    Window() = default;
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// Throws `DisplayError`.
    void Open(const WindowSettings& settings);

    /// Takes in what the window system has to say, and raises `EventReceived` for each event.
    void PumpEvents();

    bool IsOpen() const { return _isOpen; }
    bool IsHeadless() const { return _settings.Headless; }
    bool IsMinimized() const { return _isMinimized; }

    /// The window shows an old frame: it was hidden, and no frame has been drawn since.
    bool ShowsOldFrame() const { return _showsOldFrame; }

    /// The render pipeline has drawn this frame.
    void NoteFrameDrawn() { _showsOldFrame = false; }

    /// The window was closed, or the process got SIGINT or SIGTERM.
    bool IsCloseRequested() const { return _isCloseRequested; }

    /// The density only counts when headless: a real window has that of its screen.
    void Resize(Vec2Int points, float density = 1);

    Vec2Int PixelSize() const { return _pixelSize; }
    float PixelDensity() const { return static_cast<float>(_pixelSize.x) / static_cast<float>(_pointSize.x); }

    /// From the window system's points (y down) to screen space, and back.
    Vec2 ToPixels(Vec2 point) const;
    Vec2 ToWindowPoint(Vec2 pixels) const;

    /// Makes sure of a current OpenGL ES context. Headless, the driver is only loaded now, so that a run which never
    /// draws does not pay for it. Throws `DisplayError`.
    void RequireContext();

    void Present();

    Event<SDL_Event> EventReceived;

    /// Left, top, right and bottom, in pixels. A desktop has none; tests set them to try a phone's notch.
    Vec4 SafeInsets{};

private:
    void Handle(const SDL_Event& event);
    void ReadSize();

    WindowSettings _settings;
    SDL_Window* _window = nullptr;
    void* _context = nullptr;
    Vec2Int _pointSize = DefaultSize;
    Vec2Int _pixelSize = DefaultSize;
    float _headlessDensity = 1;
    bool _isOpen = false;
    bool _isMinimized = false;
    bool _showsOldFrame = false;
    bool _isCloseRequested = false;
};

} // namespace Engine
