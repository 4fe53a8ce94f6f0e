/*
 * Sets the blending, depth, culling and scissor state that later draws and clears obey, with
 * colours taken as premultiplied by their alpha.
 */
#include "engine/render/gpu/Gpu.h"

#include <GLES3/gl3.h>

namespace Engine::Gpu {

namespace {

void Switch(GLenum feature, bool on) {
    on ? glEnable(feature) : glDisable(feature);
}

} // namespace

void Apply(const State& state) {
    Switch(GL_BLEND, state.Blend != BlendMode::Opaque);
    if (state.Blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Switch(GL_DEPTH_TEST, state.DepthTest);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(state.Blend == BlendMode::Opaque);

    Switch(GL_CULL_FACE, state.Cull != Cull::None);
    // GL culls back faces by default, so front faces are culled by swapping which winding counts
    // as front.
    glFrontFace(state.Cull == Cull::Front ? GL_CCW : GL_CW);
}

void Clip(const std::optional<Rect>& pixels) {
    Switch(GL_SCISSOR_TEST, pixels.has_value());
    if (!pixels)
        return;
    constexpr float Limit = 32767;
    // Rounds the edges, not the size: 10.4 to 20.6 becomes 10 to 21, so rectangles that share an
    // edge still meet.
    const Vec2Int min = glm::round(glm::clamp(pixels->Min, 0.0f, Limit));
    const Vec2Int size = glm::max(Vec2Int(glm::round(glm::clamp(pixels->Max(), 0.0f, Limit))) - min, 0);
    glScissor(min.x, min.y, size.x, size.y);
}

void Clear(std::optional<Color> color, bool depth) {
    if (color)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    // glClear obeys the depth mask, which `Apply` turns off for blended states.
    glDepthMask(GL_TRUE);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT : 0));
}

bool IsSoftware() {
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe");
}

void Finish() {
    glFinish();
}

} // namespace Engine::Gpu
