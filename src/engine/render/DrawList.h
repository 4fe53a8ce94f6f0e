#pragma once

#include "base/Handle.h"
#include "engine/render/Vertex.h"

#include <optional>
#include <span>

namespace Engine {

class Material;
class Texture;

struct DrawState {
    /// Without one, the material's main texture, or plain white.
    Handle<Engine::Texture> Texture;
    /// Without one, texture times vertex colour, blended.
    Handle<Engine::Material> Material;
    std::optional<Rect> Clip;

    bool operator==(const DrawState&) const = default;
};

/// Triangles in screen space, drawn in the order added. Neighbours of equal state share a draw call.
class DrawList {
public:
    struct Batch {
        DrawState State;
        int FirstIndex;
        int IndexCount;
    };

    /// `indices` count from the first of `vertices`.
    void Add(std::span<const Vertex2D> vertices, std::span<const std::uint16_t> indices, const DrawState& state);
    void AddQuad(const Rect& rect, const Rect& uv, Color32 color, const DrawState& state);

    /// Keeps the memory.
    void Clear();

    std::span<const Vertex2D> Vertices() const { return _vertices; }
    std::span<const std::uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    std::vector<Vertex2D> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<Batch> _batches;
};

} // namespace Engine
