#pragma once

#include "base/Enum.h"
#include "engine/render/Vertex.h"

namespace Engine {

/// Each is centred on the origin and fills the box of its size, with y as its axis. `Disc` and `Plane` lie flat and
/// face up; `Quad` and `Star` stand and face -z; `Leaf` is pointed at both ends; `Drop` is pointed at the top.
NAMED_ENUM(Shape, Sphere, Cube, Cylinder, Cone, Capsule, Dome, Drop, Leaf, Torus, Star, Disc, Plane, Quad);

struct ShapeForm {
    Engine::Shape Shape = Shape::Sphere;
    Vec3 Size{1};
    /// The radius of the edges of a cube, cylinder, cone or dome.
    float Round = 0;
    /// The width at the top, relative to that at the bottom.
    float Taper = 1;
    /// Degrees by which the y axis curls towards +z from its bottom to its top.
    float Bend = 0;
    /// Degrees of a torus, centred on +z.
    float Arc = 360;
    /// A fixed number of sides around the axis, or of a star's points; 0 is as many as look round.
    int Sides = 0;
};

/// A white shape with just enough triangles to look smooth at `pixelsPerUnit`.
MeshData BuildShape(const ShapeForm& form, float pixelsPerUnit);

} // namespace Engine
