#pragma once

#include "base/Handle.h"
#include "engine/render/Shapes.h"

template <class T>
class TypeBuilder;

namespace Engine {

class Mesh;

/// One line of a mesh in data: a shape or another mesh, coloured, placed and perhaps repeated.
struct MeshPart : ShapeForm {
    static void Describe(TypeBuilder<MeshPart>& type);

    void AppendTo(MeshData& whole, float pixelsPerUnit) const;
    /// How many times `AppendTo` places the shape or the mesh.
    double Copies() const;

    /// Takes the place of the shape, and is scaled by `Size`.
    Handle<Engine::Mesh> Mesh;

    ::Color Color;
    /// The colour fades into this one towards the part's own top.
    std::optional<::Color> Top;
    float Glow = 0;

    Vec3 At{};
    Quat Turn = Math::NoRotation;

    // The repetitions, each of which repeats the result of those before it.
    /// Copies in a line, `Step` apart.
    int Row = 1;
    Vec3 Step{};
    /// Copies evenly about the y axis of the whole mesh.
    int Ring = 1;
    /// Copies strewn over the ellipse of `Spread` around `At`, each turned and sized a little differently.
    int Scatter = 0;
    Vec3 Spread{};
    /// A second copy on the other side of x = 0.
    bool Mirror = false;

private:
    MeshData BuildOne(float pixelsPerUnit) const;
    std::vector<Mat4> Placements() const;
};

} // namespace Engine
