#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/ShaderSource.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {

/// Turns materials into GPU state, and owns the buffers that are refilled for every pass.
class Painter {
public:
    /// Makes the window's context if there is none yet.
    static Painter& Current();

    Painter();

    /// Prepares one draw call. False when the material's shader is broken, which has been logged.
    bool UseInWorld(const Material& material, int pass, const Texture* texture, Gpu::Cull cull,
                    const Mat4& viewProjection);

    /// Into the bound target, which shows `view`.
    void Draw(const DrawList& list, const Rect& view);
    void DrawLines(std::span<const Vertex2D> ends, const Rect& view);

    /// Covers the bound target, replacing what was there.
    void Fill(const Texture* texture, const Material* material, int pass, Color bottom = {}, Color top = {});

    Gpu::InstanceBuffer Instances;
    Gpu::Geometry LooseGeometry{Gpu::Geometry::Use::Stream};

    int DrawCalls = 0;

private:
    bool UseFlat(const Material* material, int pass, const Texture* texture, const Rect& view,
                 std::optional<BlendMode> blend = {});
    bool Use(const Material& material, ShaderVariant variant, const Texture* texture, const Gpu::State& state,
             const Mat4& viewProjection);

    Gpu::Geometry _flatGeometry{Gpu::Geometry::Use::Stream};
    Gpu::Image _blank{{1, 1}, RenderTextureFormat::ARGB32, TextureFilter::Point};
    std::vector<std::uint32_t> _lineIndices;
};

} // namespace Engine
