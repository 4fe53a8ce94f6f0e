#include "engine/render/Mesh.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/gpu/Gpu.h"

namespace Engine {

void Mesh::Describe(TypeBuilder<Mesh>& type) {
    type.Field("Parts", &Mesh::Parts).Required();
}

Mesh::Mesh() = default;

Mesh::~Mesh() = default;

Handle<Mesh> Mesh::Create(MeshData data) {
    if (std::ranges::any_of(data.Indices, [&](std::uint32_t index) { return index >= data.Vertices.size(); }))
        throw ArgumentError("An index of the mesh names no vertex.");
    const Handle<Mesh> mesh = CreateAsset<Mesh>("mesh");
    mesh->_fixed = std::move(data);
    return mesh;
}

MeshData Mesh::Bake(float pixelsPerUnit) const {
    MeshData whole = _fixed;
    for (const MeshPart& part : Parts)
        part.AppendTo(whole, pixelsPerUnit);
    return whole;
}

BoundingSphere Mesh::Bounds() const {
    if (_bounds)
        return *_bounds;

    // The coarsest bake cuts the corners of what is round.
    constexpr float Margin = 1.2f;
    const std::vector<Vertex> vertices = Bake(0).Vertices;
    Vec3 min = vertices.empty() ? Vec3(0) : vertices.front().Position, max = min;
    for (const Vertex& vertex : vertices) {
        min = glm::min(min, vertex.Position);
        max = glm::max(max, vertex.Position);
    }
    BoundingSphere bounds{(min + max) * 0.5f};
    for (const Vertex& vertex : vertices)
        bounds.Radius = std::max(bounds.Radius, glm::distance(vertex.Position, bounds.Center) * Margin);
    return _bounds.emplace(bounds);
}

const Mesh::Detail& Mesh::DetailFor(float pixelsPerUnit) const {
    const int most = Parts.empty() ? 0 : static_cast<int>(_details.size()) - 1;
    const int level = std::clamp(Math::RoundToInt(std::log2(pixelsPerUnit)), 0, most);
    Detail& detail = _details[static_cast<std::size_t>(level)];
    if (!detail.Geometry) {
        const MeshData data = Bake(static_cast<float>(1 << level));
        detail = {std::make_unique<Gpu::Geometry>(Gpu::Geometry::Use::Static), data.Topology,
                  static_cast<int>(data.Indices.size())};
        detail.Geometry->Upload(data.Vertices, data.Indices);
    }
    return detail;
}

bool Mesh::Contains(const Mesh& mesh, int depth) const {
    return depth > 0 && std::ranges::any_of(Parts, [&](const MeshPart& part) {
               return part.Mesh && (part.Mesh == &mesh || part.Mesh->Contains(mesh, depth - 1));
           });
}

/// How many shapes a bake places, counting those of the meshes that it places.
double Mesh::Shapes(int depth) const {
    double shapes = 0;
    for (const MeshPart& part : Parts)
        shapes += part.Copies() * (part.Mesh && depth > 0 ? part.Mesh->Shapes(depth - 1) : 1);
    return shapes;
}

void Mesh::Validate(DataCheck& check) {
    constexpr int DeepestNesting = 16;
    // Each count of a part has its maximum, but copies of meshes that copy meshes multiply.
    constexpr double MostShapes = 4000;
    if (Contains(*this, DeepestNesting))
        check.Error("The mesh '{}' contains itself", *this);
    else if (const double shapes = Shapes(DeepestNesting); shapes > MostShapes)
        check.Error("The mesh '{}' places {} shapes, and may place at most {}", *this, shapes, MostShapes);
}

} // namespace Engine
