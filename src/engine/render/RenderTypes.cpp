/*
 * Connects rendering to the rest of the engine: it registers component and asset types, chooses an
 * importer by file extension, and subscribes to the start of a run. That start opens the window
 * and hooks two phases of the frame loop, one that reads window events and one that draws.
 */
#include "engine/render/RenderTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/os/Application.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"

namespace Engine {

namespace {

template <class T>
Handle<Asset> Import(const std::filesystem::path& file, std::string contents) {
    // The file name without its extension becomes the asset's name, so icons/star.svg is imported
    // as star.
    return CreateAsset<T>(file.stem().string(), std::move(contents));
}

void ReadWindowEvents() {
    Window& window = Window::Current();
    // Remembered before the events are pumped, so that the application hears of a pause only when
    // the state changes, not in every frame.
    const bool wasMinimized = window.IsMinimized();
    window.PumpEvents();
    if (window.IsMinimized() != wasMinimized)
        Application::SetPaused(window.IsMinimized());
    if (window.IsCloseRequested())
        Application::Quit();
}

void OpenWindow() {
    const Settings& settings = Application::GetSettings();
    Window::Current().Open({settings.Title, settings.WindowSize, settings.Headless});
    FrameLoop::On(Phase::Events).Subscribe(&ReadWindowEvents);
    FrameLoop::On(Phase::Render).Subscribe([] { RenderPipeline::Current().RunFrame(); });
}

} // namespace

void RegisterRenderTypes(TypeRegistry& registry) {
    registry.Add<Camera, Light, MeshRenderer, SpriteRenderer, LineRenderer, TrailRenderer>();
    registry.Add<Material, Mesh, RenderTexture>();
    registry.AddImporter(".svg", Import<Sprite>);
    registry.AddImporter(".png", Import<Sprite>);
    registry.AddImporter(".glsl", Import<Shader>);
    registry.RunStarting.Subscribe(&OpenWindow);
}

} // namespace Engine
