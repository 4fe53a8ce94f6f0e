#pragma once

#include "engine/render/Properties.h"
#include "engine/render/RenderState.h"

#include <functional>
#include <string>
#include <variant>

namespace Engine {

class Material;
class Renderer;
class RenderQueue;
class RenderTexture;
class TargetPool;
struct CameraView;

/// Drawing that is recorded once, and replayed each time the camera that it is attached to draws.
class CommandBuffer {
public:
    /// A temporary texture by its name, or a texture of the caller's.
    using TextureRef = std::variant<PropertyId, Handle<RenderTexture>>;

    static constexpr int AllPasses = -1;

    explicit CommandBuffer(std::string name) : Name(std::move(name)) {}

    void Clear() { _commands.clear(); }

    void GetTemporaryTexture(PropertyId name, const RenderTextureDescriptor& descriptor);
    /// A global property that was set to the texture goes on showing its pixels.
    void ReleaseTemporaryTexture(PropertyId name);

    void SetRenderTarget(TextureRef target);
    void ClearRenderTarget(bool depth, std::optional<Color> color);

    void SetGlobalInt(PropertyId id, int value) { SetGlobalVector(id, {value, 0, 0, 0}); }
    void SetGlobalVector(PropertyId id, Vec4 value);
    void SetGlobalTexture(PropertyId id, TextureRef texture);

    /// A renderer that is gone by the time of the replay is skipped.
    void DrawRenderer(Handle<Renderer> renderer, Handle<Material> material, int pass = AllPasses);

    /// Fills `target`, which stays the render target, with `source` as the material's main texture; without a material
    /// it is a plain copy. With an empty `target` nothing happens.
    void Blit(TextureRef source, TextureRef target, Handle<Material> material = nullptr, int pass = 0);

    void Execute(const CameraView& view, RenderQueue& queue, TargetPool& pool) const;

    std::string Name;

private:
    struct Replay;

    std::vector<std::function<void(Replay&)>> _commands;
    /// Those of the replay under way.
    mutable PropertyBlock _temporaries;
};

} // namespace Engine
