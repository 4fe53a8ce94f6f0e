#pragma once

#include "base/List.h"
#include "engine/assets/Asset.h"
#include "engine/render/MeshPart.h"

namespace Engine {

namespace Gpu {
class Geometry;
}

struct BoundingSphere {
    Vec3 Center{};
    float Radius = 0;
};

/// A model that takes one draw call. One made of parts is baked anew for each size that it is seen at, so that it is
/// smooth from close by and cheap from afar.
class Mesh final : public Asset {
public:
    static void Describe(TypeBuilder<Mesh>& type);

    /// Throws when an index names no vertex.
    static Handle<Mesh> Create(MeshData data);

    Mesh();
    ~Mesh() override;

    MeshData Bake(float pixelsPerUnit) const;
    BoundingSphere Bounds() const;

    struct Detail {
        std::unique_ptr<Gpu::Geometry> Geometry;
        Engine::Topology Topology = Topology::Triangles;
        int IndexCount = 0;
    };

    const Detail& DetailFor(float pixelsPerUnit) const;

    void Validate(DataCheck& check) override;

    /// Fixed once the mesh has been checked or drawn.
    List<MeshPart> Parts;

private:
    /// What a bake would do, counting the meshes that the mesh places and theirs.
    struct Nesting {
        /// The meshes in the longest chain of meshes that place each other, this one included.
        int Depth = 1;
        double Shapes = 0;
        /// It contains itself, or places a mesh that does.
        bool IsEndless = false;
        /// Of the first circle found from this mesh, when the mesh is on it: it comes first.
        List<const Mesh*> Circle;
    };

    const Nesting& Measure() const;

    MeshData _fixed;
    mutable std::optional<Nesting> _nesting;
    /// Where the mesh stands on the path that `Measure` walks; -1 off it.
    mutable int _onPath = -1;
    mutable std::optional<BoundingSphere> _bounds;
    /// By the power of two of the pixels for each unit.
    mutable std::array<Detail, 13> _details;
};

} // namespace Engine
