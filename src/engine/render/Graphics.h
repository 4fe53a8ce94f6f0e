#pragma once

#include "engine/render/Properties.h"
#include "engine/render/Vertex.h"

#include <span>

namespace Engine {

class Material;
class Mesh;
class RenderTexture;

/// Drawing without scene objects.
namespace Graphics {

/// What a shader reads when its material has no value of that name.
PropertyBlock& Globals();

/// In this frame, by every camera that sees the layer.
void DrawMesh(Handle<Mesh> mesh, const Mat4& matrix, Handle<Material> material, int layer = 0);

/// Clears the texture at once and draws a thin line between each pair of `ends`. The texture shows the area `view`.
void DrawLines(const RenderTexture& target, Color background, const Rect& view, std::span<const Vertex2D> ends);

} // namespace Graphics
} // namespace Engine
