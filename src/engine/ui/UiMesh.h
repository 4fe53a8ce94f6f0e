#pragma once

#include "base/Handle.h"
#include "engine/render/Vertex.h"

namespace Engine {

class DrawList;
class Material;
class Texture;

/// The triangles of one graphic, in its own space. Clearing keeps the memory.
class UiMesh {
public:
    /// How the mesh is put on the screen.
    struct Pose {
        const Mat4& ToScreen;
        Color Tint;
        const Handle<Engine::Material>& Material;
        const std::optional<Rect>& Clip;
    };

    void Clear();

    /// For the vertices that follow. Without a texture they are plain colour.
    void UseTexture(const Handle<Texture>& texture);

    /// Returns its index. `sdf` is as in `Vertex2D`, with the softness that suits one pixel for each unit.
    int AddVertex(Vec2 position, Color32 color, Vec2 uv, Vec2 sdf = {});
    void AddTriangle(int a, int b, int c);
    /// `slant` moves the top edge to the right.
    void AddQuad(const Rect& rect, const Rect& uv, Color32 color, Vec2 sdf = {}, float slant = 0);

    std::span<const Vertex2D> Vertices() const { return _vertices; }

    void Draw(DrawList& list, const Pose& pose) const;

private:
    /// Vertices that share a texture. Its indices count from its first vertex.
    struct Run {
        Handle<Engine::Texture> Texture;
        size_t FirstVertex = 0;
        size_t FirstIndex = 0;
    };

    std::vector<Vertex2D> _vertices;
    std::vector<std::uint16_t> _indices;
    std::vector<Run> _runs;
};

} // namespace Engine
