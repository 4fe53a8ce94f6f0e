/*
 * Draws a frame into a texture of the display's size, which RunFrame copies to the window and
 * Capture reads back. Cameras come first, one after another, and the overlay is laid over them.
 * They share one queue, which is refilled for each pass, and one set of global uniforms, which
 * must be published anew before each view is drawn. Textures for a frame come from a pool whose
 * frame ends once the drawing is done.
 */
#include "engine/render/RenderPipeline.h"

#include "engine/Core.h"
#include "engine/os/Display.h"
#include "engine/os/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/CommandBuffer.h"
#include "engine/render/Graphics.h"
#include "engine/render/GuiPass.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

void PublishView(const CameraView& view, Vec2Int size) {
    PropertyBlock& globals = Graphics::Globals();
    globals.SetFloat("_Time", Time::Now());
    globals.SetVector("_ScreenSize", Vec4(size, 0, 0));
    globals.SetVector("_CameraPosition", Vec4(view.Position, 1));
    globals.SetVector("_CameraRight", Vec4(view.Right, 0));
    globals.SetVector("_CameraUp", Vec4(view.Up, 0));
    globals.SetVector("_CameraForward", Vec4(view.Forward, 0));
}

} // namespace

RenderPipeline& RenderPipeline::Current() {
    return PerRun<RenderPipeline>();
}

void RenderPipeline::RunFrame() {
    // Happens before the early returns, so that meshes added while the window is minimised replace
    // each other instead of piling up.
    std::swap(_shownMeshes, _looseMeshes);
    _looseMeshes.clear();

    Window& window = Window::Current();
    if (window.IsMinimized())
        return;
    window.NoteFrameDrawn();
    GuiPass::Current().Run();
    // Checked after the GUI pass, which therefore runs even in frames that are not drawn.
    if (!DrawsEveryFrame || !window.IsOpen())
        return;

    DrawFrame();
    if (window.IsHeadless()) {
        Gpu::Finish();
    } else {
        Screen().Target().CopyToWindow();
        window.Present();
    }
}

Bitmap RenderPipeline::Capture() {
    DrawFrame();
    return Screen().ReadPixels();
}

const RenderTexture& RenderPipeline::Screen() {
    // Fetched by name wherever it is needed. RunFrame and Capture count on getting the picture
    // just drawn, although the pool's frame has ended by then.
    return *_pool.Temporary("_Screen", {Display::Size()});
}

void RenderPipeline::DrawFrame() {
    Painter& painter = Painter::Current();
    painter.DrawCalls = 0;
    Atlas::Shared().WipeIfFull();

    Screen().Target().Bind();
    Gpu::Clear(Color::Black, false);
    DrawCameras();

    _overlay.Clear();
    DrawOverlay.ForEach([&](const auto& draw) { Log::Guard(nullptr, [&] { draw(&_overlay); }); });
    // Appended after the canvases, so that the GUI lies on top of them.
    GuiPass::Current().AppendTo(_overlay);
    // The globals and the bound target are still those of the last camera, which may have drawn
    // into a texture of another size.
    PublishView({}, Display::Size());
    Screen().Target().Bind();
    painter.Draw(_overlay, {{}, Display::Size()});

    _pool.EndFrame();
    _drawCalls = painter.DrawCalls;
}

void RenderPipeline::DrawCameras() {
    // False sorts before true, so a camera with a texture and order 5 still precedes one on the
    // screen with order 0, which can then show that texture. Equal ranks keep the order of
    // Camera::All, because upper_bound inserts behind them.
    const auto rank = [](const Handle<Camera>& camera) { return std::pair(!camera->TargetTexture, camera->Order); };
    _cameras.clear();
    for (const Handle<Camera>& camera : Camera::All())
        _cameras.insert(std::ranges::upper_bound(_cameras, rank(camera), {}, rank), camera);

    // The loop walks a list of handles instead of Camera::All, since PreRender handlers may create
    // or destroy cameras. The null test skips one that is gone by its turn.
    for (const Handle<Camera>& camera : _cameras)
        if (camera && camera->IsActiveAndEnabled())
            Log::Guard(camera.Get(), [&] { DrawCamera(*camera); });
}

void RenderPipeline::DrawCamera(Camera& camera) {
    // Makes sure of a graphics context before any handler runs, as this method can also be called
    // from outside the frame.
    Painter::Current();
    Camera::PreRender().Raise(camera);

    // Read after PreRender, so that a handler can still move the camera for this frame.
    const CameraView view = camera.View();
    PublishView(view, camera.PixelSize());
    Light::SetUpFor(camera, Graphics::Globals());
    // Comes before the commands and the scene, whose shaders may read the texture. It fills the
    // queue with opaque things only, so DrawScene has to collect again.
    if (camera.DepthTextureMode == DepthTextureMode::DepthNormals)
        DrawDepthNormals(camera, view);

    const RenderTexture& output = camera.TargetTexture ? *camera.TargetTexture : Screen();
    RunCommands(camera, CameraEvent::BeforeEverything, view, output.Target());

    // On a dense screen the steps of an edge are too small to see.
    if (camera.Antialias && (camera.TargetTexture || Display::PixelDensity() < 2)) {
        DrawSmoothly(camera, view, output);
    } else {
        output.Target().Bind();
        DrawScene(camera, view);
    }

    RunCommands(camera, CameraEvent::AfterEverything, view, output.Target());
}

void RenderPipeline::DrawSmoothly(const Camera& camera, const CameraView& view, const RenderTexture& output) {
    // Multisampling is nearly free on a GPU, but triples the work of a software rasteriser, which gets a filter
    // instead.
    const Handle<RenderTexture> jagged = Gpu::IsSoftware() ? _pool.Temporary("_Jagged", output.Descriptor()) : nullptr;
    const Gpu::Target& canvas = jagged ? jagged->Target() : _pool.Multisampled(output.Descriptor());
    canvas.Bind();
    // Such a camera draws over what is already there, so the earlier picture has to be carried
    // into the separate canvas first.
    if (!camera.ClearsBackground)
        Painter::Current().Fill(&output, nullptr, 0);
    DrawScene(camera, view);

    if (jagged) {
        // The filter samples the jagged picture, which is why that had to be drawn into a texture
        // other than the output.
        output.Target().Bind();
        Painter::Current().Fill(jagged.Get(), &Material::Builtin(Shading::SmoothEdges), 0);
    } else {
        canvas.CopyTo(output.Target());
    }
}

void RenderPipeline::DrawScene(const Camera& camera, const CameraView& view) {
    // Depth is cleared even when the colour stays, or else things seen by an earlier camera would
    // hide those of this one.
    Gpu::Clear(camera.ClearsBackground ? std::optional(camera.Background) : std::nullopt, true);
    if (camera.ClearsBackground && camera.BackgroundTop)
        Painter::Current().Fill(nullptr, nullptr, 0, camera.Background, *camera.BackgroundTop);
    Collect(camera, view);
    _queue.Draw(Painter::Current());
}

void RenderPipeline::DrawDepthNormals(const Camera& camera, const CameraView& view) {
    constexpr PropertyId Name = "_CameraDepthNormalsTexture";
    const Handle<RenderTexture> texture =
        _pool.Temporary(Name, {camera.PixelSize(), RenderTextureFormat::ARGBHalf, 24, TextureFilter::Point});
    texture->Target().Bind();
    // Where nothing is drawn, this reads as a normal with no sideways or upward part, as 0 is
    // stored as 0.5, and as a distance at the far plane.
    Gpu::Clear(Color{0.5f, 0.5f, camera.Far}, true);
    Collect(camera, view);
    _queue.KeepOpaque();
    _queue.Draw(Painter::Current(), &Material::Builtin(Shading::DepthNormals));
    Graphics::Globals().SetTexture(Name, texture);
}

void RenderPipeline::Collect(const Camera& camera, const CameraView& view) {
    _queue.Begin(view);
    // The span looks into the live list of renderers, so a Submit that enabled or disabled one
    // would upset this loop.
    for (Renderer* renderer : Renderer::All())
        if (camera.Sees(renderer->GetGameObject().Layer()))
            _queue.Add(*renderer);
    for (const auto& [mesh, matrix, material, layer] : _shownMeshes)
        if (mesh && camera.Sees(layer))
            _queue.AddMesh(*mesh, matrix, Color::White, material.Get());
}

void RenderPipeline::RunCommands(const Camera& camera, CameraEvent event, const CameraView& view,
                                 const Gpu::Target& target) {
    for (const Ref<CommandBuffer>& buffer : camera.CommandBuffers(event)) {
        // Bound again for each buffer, as the one before may have left another target bound.
        target.Bind();
        buffer->Execute(view, _queue, _pool);
    }
}

} // namespace Engine
