/*
 * Issues draw calls for the world, for 2D lists and lines, and for fills. They all pass through
 * Use, which picks the shader variant, fills its uniforms from the material and then the globals,
 * and applies the render state. A caller may draw only when it returns true. The 2D calls share
 * one geometry and upload it anew each time.
 */
#include "engine/render/Painter.h"

#include "base/PerRun.h"
#include "engine/os/Window.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {

namespace {

constexpr PropertyId MainTextureId = "_MainTex";

} // namespace

Painter& Painter::Current() {
    // Must come first, since the constructor uploads a texture when PerRun makes the painter.
    Window::Current().RequireContext();
    return PerRun<Painter>();
}

Painter::Painter() {
    _blank.Upload({}, {{1, 1}, {Color::Clear}});
    _blank.Bind(0);
}

bool Painter::Use(const Material& material, ShaderVariant variant, const Texture* texture, const Gpu::State& state,
                  const Mat4& viewProjection) {
    // The caller's texture wins over the material's. This has to be settled before ProgramFor,
    // because IsTextured is part of the variant.
    if (!texture)
        texture = material.MainTexture.Get();
    variant.IsTextured = texture != nullptr;
    const Gpu::Program* program = material.ShaderInUse().ProgramFor(variant);
    // The shader does not compile, so nothing has been bound or counted.
    if (!program)
        return false;

    // Set is not told which program it writes to, so Use has to come before it.
    program->Use(viewProjection);
    const PropertyBlock& globals = Graphics::Globals();
    for (const Gpu::Program::Uniform& uniform : program->Uniforms()) {
        // A negative unit marks a plain value, any other a texture.
        if (uniform.Unit < 0) {
            const Vec4* own = material.Properties.FindVector(uniform.Id);
            Gpu::Program::Set(uniform, own ? *own : globals.GetVector(uniform.Id));
            continue;
        }
        const Texture* sampled =
            uniform.Id == MainTextureId ? texture : material.Properties.GetTexture(uniform.Id).Get();
        // If the globals have no such texture either, the blank one is bound, so that the unit
        // does not keep the texture of an earlier draw.
        if (!sampled)
            sampled = globals.GetTexture(uniform.Id).Get();
        (sampled ? sampled->Image() : _blank).Bind(uniform.Unit);
    }
    Gpu::Apply(state);
    ++DrawCalls;
    return true;
}

bool Painter::UseInWorld(const Material& material, int pass, const Texture* texture, Gpu::Cull cull,
                         const Mat4& viewProjection) {
    return Use(material, {.Pass = pass}, texture, {material.BlendInUse(), material.DepthTest, cull}, viewProjection);
}

bool Painter::UseFlat(const Material* material, int pass, const Texture* texture, const Rect& view,
                      std::optional<BlendMode> blend) {
    // Lists and lines may come without a material. They are then drawn with the shared unlit one.
    if (!material)
        material = &Material::Builtin(Shading::Unlit);
    return Use(*material, {.Pass = pass, .IsFlat = true}, texture, {blend.value_or(material->BlendInUse())},
               glm::ortho(view.Min.x, view.Max().x, view.Min.y, view.Max().y));
}

void Painter::Draw(const DrawList& list, const Rect& view) {
    if (list.Batches().empty())
        return;
    // One upload serves all batches, each of which draws its own range of the indices.
    _flatGeometry.Upload(list.Vertices(), list.Indices());
    for (const auto& [state, firstIndex, indexCount] : list.Batches()) {
        // Skips only this batch when its shader fails; the others are still drawn.
        if (!UseFlat(state.Material.Get(), 0, state.Texture.Get(), view))
            continue;
        Gpu::Clip(state.Clip);
        _flatGeometry.Draw(Topology::Triangles, {firstIndex, indexCount});
    }
    // Otherwise the last batch's clip would also cut what is drawn next.
    Gpu::Clip(std::nullopt);
}

void Painter::DrawLines(std::span<const Vertex2D> ends, const Rect& view) {
    // The indices are simply 0, 1, 2 and so on, so the list only grows and a shorter call uses its
    // beginning. Every two ends make one line: 6 ends give 3.
    while (_lineIndices.size() < ends.size())
        _lineIndices.push_back(static_cast<std::uint32_t>(_lineIndices.size()));
    _flatGeometry.Upload(ends, std::span(_lineIndices).first(ends.size()));
    if (UseFlat(nullptr, 0, nullptr, view))
        _flatGeometry.Draw(Topology::Lines, {0, static_cast<int>(ends.size())});
}

void Painter::Fill(const Texture* texture, const Material* material, int pass, Color bottom, Color top) {
    const Vertex2D corners[] = {
        {{0, 0}, {0, 0}, bottom}, {{0, 1}, {0, 1}, top}, {{1, 1}, {1, 1}, top}, {{1, 0}, {1, 0}, bottom}};
    constexpr std::uint32_t Indices[] = {0, 1, 2, 0, 2, 3};
    _flatGeometry.Upload(corners, Indices);
    // Opaque takes the place of the material's own blending, so the fill replaces what was there
    // even where its colour is transparent.
    if (UseFlat(material, pass, texture, WholeTexture, BlendMode::Opaque))
        _flatGeometry.Draw(Topology::Triangles, {0, std::size(Indices)});
}

} // namespace Engine
