/*
 * Offers drawing calls that need no scene object: meshes are queued with the pipeline, while lines
 * are drawn at once.
 */
#include "engine/render/Graphics.h"

#include "base/PerRun.h"
#include "engine/render/Painter.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture.h"

namespace Engine::Graphics {

PropertyBlock& Globals() {
    // A type of its own keeps these values apart from other property blocks held per run.
    struct GlobalProperties : PropertyBlock {};
    return PerRun<GlobalProperties>();
}

void DrawMesh(Handle<Mesh> mesh, const Mat4& matrix, Handle<Material> material, int layer) {
    RenderPipeline::Current().AddForThisFrame({mesh, matrix, material, layer});
}

void DrawLines(const RenderTexture& target, Color background, const Rect& view, std::span<const Vertex2D> ends) {
    Painter& painter = Painter::Current();
    target.Target().Bind();
    // Only the colour is cleared. This comes before the test for lines, so an empty span still
    // wipes the texture.
    Gpu::Clear(background, false);
    if (!ends.empty())
        painter.DrawLines(ends, view);
}

} // namespace Engine::Graphics
