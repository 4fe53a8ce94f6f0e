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

    List<MeshPart> Parts;

private:
    bool Contains(const Mesh& mesh, int depth) const;
    double Shapes(int depth) const;

    MeshData _fixed;
    mutable std::optional<BoundingSphere> _bounds;
    /// By the power of two of the pixels for each unit.
    mutable std::array<Detail, 13> _details;
};

} // namespace Engine
