/*
 * Records drawing as a list of closures, which `Execute` runs in order against the view, queue and
 * pool it is given. The closures capture their arguments by value, so they outlive the recording
 * call and can be replayed many times. Temporary textures exist only by name while recording;
 * `Replay` looks them up when a command runs, so the command that gets a texture must come before
 * those that use it.
 */
#include "engine/render/CommandBuffer.h"

#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Renderer.h"
#include "engine/render/TargetPool.h"
#include "engine/render/Texture.h"

namespace Engine {

struct CommandBuffer::Replay {
    Handle<RenderTexture> Resolve(const TextureRef& texture) const {
        // The same name can stand for a different texture later in the buffer, since the lookup
        // sees whatever was set last.
        if (const auto* name = std::get_if<PropertyId>(&texture))
            return Temporaries.GetTexture(*name).As<RenderTexture>();
        return std::get<Handle<RenderTexture>>(texture);
    }

    const CameraView& View;
    RenderQueue& Queue;
    TargetPool& Pool;
    PropertyBlock& Temporaries;
};

void CommandBuffer::GetTemporaryTexture(PropertyId name, const RenderTextureDescriptor& descriptor) {
    _commands.emplace_back(
        [=](Replay& replay) { replay.Temporaries.SetTexture(name, replay.Pool.Temporary(name, descriptor)); });
}

void CommandBuffer::ReleaseTemporaryTexture(PropertyId name) {
    // This only empties the name's entry; nothing is handed back to the pool here.
    _commands.emplace_back([=](Replay& replay) { replay.Temporaries.SetTexture(name, nullptr); });
}

void CommandBuffer::SetRenderTarget(TextureRef target) {
    _commands.emplace_back([=](Replay& replay) { replay.Resolve(target)->Target().Bind(); });
}

void CommandBuffer::ClearRenderTarget(bool depth, std::optional<Color> color) {
    _commands.emplace_back([=](Replay&) { Gpu::Clear(color, depth); });
}

void CommandBuffer::SetGlobalVector(PropertyId id, Vec4 value) {
    _commands.emplace_back([=](Replay&) { Graphics::Globals().SetVector(id, value); });
}

void CommandBuffer::SetGlobalTexture(PropertyId id, TextureRef texture) {
    _commands.emplace_back([=](Replay& replay) { Graphics::Globals().SetTexture(id, replay.Resolve(texture)); });
}

void CommandBuffer::DrawRenderer(Handle<Renderer> renderer, Handle<Material> material, int pass) {
    _commands.emplace_back([=](Replay& replay) {
        if (!renderer)
            return;
        replay.Queue.Begin(replay.View);
        replay.Queue.Add(*renderer);
        // `AllPasses` is -1 and equals no index, hence its own test. Passes run in ascending
        // order, and a number outside the shader's range draws nothing.
        for (int i = 0; i < material->ShaderInUse().PassCount(); ++i)
            if (pass == AllPasses || pass == i)
                replay.Queue.Draw(Painter::Current(), material.Get(), i);
    });
}

void CommandBuffer::Blit(TextureRef source, TextureRef target, Handle<Material> material, int pass) {
    _commands.emplace_back([=](Replay& replay) {
        // The target is resolved and checked first, so with an empty one the source is not looked
        // up and the bound target stays as it was.
        const Handle<RenderTexture> destination = replay.Resolve(target);
        if (!destination)
            return;
        destination->Target().Bind();
        Painter::Current().Fill(&*replay.Resolve(source), material.Get(), pass);
    });
}

void CommandBuffer::Execute(const CameraView& view, RenderQueue& queue, TargetPool& pool) const {
    // One `Replay` serves all the commands, which is how a texture set by one is found by the
    // next.
    Replay replay{view, queue, pool, _temporaries};
    for (const auto& command : _commands)
        command(replay);
}

} // namespace Engine
