#pragma once

#include "base/Enum.h"

namespace Engine {

/// The shaders that the engine brings along. `SoftDot` and `BlobShadow` draw a round spot without a texture;
/// the last two serve cameras.
NAMED_ENUM(Shading, Lit, Unlit, SoftDot, BlobShadow, SmoothEdges, DepthNormals);

/// One shader is compiled in several ways, so that none does work that its draw has no use for.
struct ShaderVariant {
    int Pass = 0;
    bool IsFlat = false;
    bool IsTextured = false;

    bool operator==(const ShaderVariant&) const = default;
};

std::string VertexSource(const ShaderVariant& variant);

/// Wraps GLSL that defines `vec4 Shade()` into a whole fragment shader.
std::string FragmentSource(const ShaderVariant& variant, std::string_view shade);

std::string_view ShadeFunction(Shading shading);

} // namespace Engine
