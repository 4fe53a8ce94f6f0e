/*
 * Bakes meshes from fixed data and parts, and caches what is derived from them: nesting, bounds
 * and one geometry for each level of detail. Bake recurses through MeshPart::AppendTo into the
 * meshes that parts place, so it first asks Measure whether that would end and stay small enough.
 * Validate reports the same limits as data errors. The caches are not renewed when Parts changes.
 */
#include "engine/render/Mesh.h"

#include "base/Quote.h"
#include "base/Strings.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/render/gpu/Gpu.h"

#include <ranges>

namespace Engine {
namespace {

// Bake goes one recursion deeper for each nested mesh, so this also limits its use of the stack.
constexpr int DeepestNesting = 32;
// Each count of a part has its maximum, but copies of meshes that copy meshes multiply.
constexpr double MostShapes = 4000;

} // namespace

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
    // Must come before any part is appended: with a circle, the recursion would not end.
    if (const Nesting& nesting = Measure();
        nesting.IsEndless || nesting.Depth > DeepestNesting || nesting.Shapes > MostShapes)
        throw InvalidOperationError(Format("The mesh {} cannot be baked, since its check fails", Quote(*this)));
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
    // Starts from a vertex, because starting from zero would stretch the box to the origin. A mesh
    // without vertices gets a sphere of radius 0 there.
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
    // Fixed data bakes the same at every size, so a mesh without parts needs only level 0.
    const int most = Parts.empty() ? 0 : static_cast<int>(_details.size()) - 1;
    // 100 pixels give log2 = 6.64, so level 7, which is baked for 128. The top level, 12, is baked
    // for 4096.
    const int level = std::clamp(Math::RoundToInt(std::log2(pixelsPerUnit)), 0, most);
    Detail& detail = _details[static_cast<std::size_t>(level)];
    // The geometry is made even for a mesh without indices, so that its level is not baked again.
    if (!detail.Geometry) {
        const MeshData data = Bake(static_cast<float>(1 << level));
        detail = {std::make_unique<Gpu::Geometry>(Gpu::Geometry::Use::Static), data.Topology,
                  static_cast<int>(data.Indices.size())};
        detail.Geometry->Upload(data.Vertices, data.Indices);
    }
    return detail;
}

// Walks depth first, with a Step in place of each recursive call, and leaves a result in every
// mesh that it finishes. If a mesh places three copies of one with two shapes, the inner gets
// depth 1 and 2 shapes, the outer depth 2 and 6 shapes.
const Mesh::Nesting& Mesh::Measure() const {
    // Without recursion, since a chain of meshes may be long, and each mesh once, since many may place one mesh.
    struct Step {
        const Mesh* Walked;
        std::size_t Next = 0;
        Nesting Sum;
    };
    const auto add = [](Nesting& sum, const Nesting& inner, double copies) {
        sum.Depth = std::max(sum.Depth, inner.Depth + 1);
        sum.Shapes += copies * inner.Shapes;
        sum.IsEndless |= inner.IsEndless;
    };

    std::vector<Step> path;
    const auto enter = [&](const Mesh& mesh) {
        mesh._onPath = static_cast<int>(path.size());
        path.push_back({&mesh});
    };
    if (!_nesting)
        enter(*this);
    while (!path.empty()) {
        Step& step = path.back();
        if (step.Next == step.Walked->Parts.size()) {
            // The result now lives in the mesh, so the reference outlasts the pop below.
            const Nesting& done = step.Walked->_nesting.emplace(std::move(step.Sum));
            step.Walked->_onPath = -1;
            path.pop_back();
            // Next has already moved on, so the part that led to the finished mesh is the one
            // before it.
            if (!path.empty())
                add(path.back().Sum, done, path.back().Walked->Parts[path.back().Next - 1].Copies());
            continue;
        }

        const MeshPart& part = step.Walked->Parts[step.Next++];
        if (!part.Mesh) {
            step.Sum.Shapes += part.Copies();
        } else if (const Mesh& inner = *part.Mesh; inner._nesting) {
            add(step.Sum, *inner._nesting, part.Copies());
        } else if (inner._onPath >= 0) {
            // The mesh is still being walked, so this part closes a circle. If A places B, B
            // places C and C places B, the circle B, C is noted at B. A only learns through add
            // that it is endless.
            step.Sum.IsEndless = true;
            Nesting& first = path[static_cast<std::size_t>(inner._onPath)].Sum;
            if (first.Circle.empty())
                for (std::size_t i = static_cast<std::size_t>(inner._onPath); i < path.size(); ++i)
                    first.Circle.push_back(path[i].Walked);
        } else {
            // This may move the path's storage, so step must not be used after it.
            enter(inner);
        }
    }
    return *_nesting;
}

void Mesh::Validate(DataCheck& check) {
    const Nesting& nesting = Measure();
    // Each mistake once: a circle at its first mesh, and a count where it first goes over, not at each mesh around it.
    const auto placesTooMany = [](const MeshPart& part) {
        return part.Mesh && part.Mesh->Measure().Shapes > MostShapes;
    };
    if (nesting.Circle.Count() == 1) {
        check.Error("The mesh {} contains itself", Quote(*this));
    } else if (!nesting.Circle.empty()) {
        std::vector<std::string> names;
        for (const Mesh* member : nesting.Circle)
            names.push_back(Quote(*member));
        check.Error("The meshes {} contain each other", NameSome(names));
    } else if (nesting.IsEndless) {
        // Its circle is noted at another mesh, which reports it.
        return;
    } else if (nesting.Depth == DeepestNesting + 1) {
        check.Error("The mesh {} places meshes {} deep, and may place them at most {} deep", Quote(*this),
                    nesting.Depth, DeepestNesting);
    } else if (nesting.Depth <= DeepestNesting && nesting.Shapes > MostShapes &&
               std::ranges::none_of(Parts, placesTooMany)) {
        check.Error("The mesh {} places {} shapes, and may place at most {}", Quote(*this), nesting.Shapes, MostShapes);
    }
}

} // namespace Engine
