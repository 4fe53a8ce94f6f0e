#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {

class Material;
class Mesh;
class Painter;
class Renderer;
class Sprite;

/// How one camera sees the world in this frame.
struct CameraView {
    Vec3 Position{}, Right{}, Up{}, Forward{};
    Mat4 ViewProjection{1};
    /// At a distance of 1.
    float PixelsPerUnit = 1;

    float PixelsPerUnitAt(Vec3 point, float nearerBy = 0) const;
    bool Sees(Vec3 center, float radius) const;
};

struct Look {
    /// Without one, unlit and blended.
    const Engine::Material* Material = nullptr;
    /// Takes the place of the material's main texture.
    const Engine::Texture* Texture = nullptr;

    bool operator==(const Look&) const = default;
};

/// What one camera draws. It sorts what is added, and draws like things together: copies of a mesh as instances, loose
/// geometry from one buffer.
class RenderQueue {
public:
    void Begin(const CameraView& view);

    /// Has the renderer submit itself. Its loose geometry is sorted as a whole, by where the renderer stands.
    void Add(Renderer& renderer);

    /// Without a material, lit and opaque.
    void AddMesh(const Mesh& mesh, const Mat4& matrix, Color32 color, const Material* material);

    /// In world space, and seen from both sides. `indices` count from the first of `vertices`.
    void AddGeometry(std::span<const Vertex> vertices, std::span<const std::uint16_t> indices, Look look);
    void AddQuad(Vec3 center, Vec3 halfRight, Vec3 halfUp, const Rect& uv, Color32 color, Look look);

    /// Where the sprite is, sharp enough to be shown `width` world units wide at `position`.
    AtlasRegion RegionOf(const Sprite& sprite, Vec3 position, float width) const;

    /// Drops what is not opaque.
    void KeepOpaque();

    /// Into the bound target, and with `replacement` instead of every material if there is one.
    void Draw(Painter& painter, const Material* replacement = nullptr, int pass = 0);

    CameraView View;

private:
    struct Item {
        int Queue;
        int Order;
        /// Ascending: the distance, negated, where order matters; else the size, so that small things hide the ground.
        float Rank;
        int Sequence;
        Engine::Look Look;
        /// Null for loose geometry.
        const Gpu::Geometry* Geometry;
        Engine::Topology Topology;
        Gpu::Cull Cull;
        Gpu::Range Indices;
        Gpu::Instance Instance;

        bool SharesDrawWith(const Item& other) const;
    };

    void Push(Item item, Vec3 center, float size);
    void Sort();

    std::vector<Item> _items;
    std::vector<Vertex> _vertices;
    std::vector<std::uint32_t> _indices;
    std::vector<std::uint32_t> _sortedIndices;
    std::vector<Gpu::Instance> _instances;

    int _order = 0;
    Vec3 _origin{};
    /// The last item is loose geometry of the current renderer.
    bool _canExtend = false;
};

} // namespace Engine
