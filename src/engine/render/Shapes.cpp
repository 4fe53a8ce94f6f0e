/*
 * Turns the description of a shape into a triangle mesh. Round shapes first become an outline,
 * which is turned about the y axis; cubes, stars and flat shapes compute their vertices directly.
 * Both ways end in one grid of vertices, joined by triangles wherever the corners lie apart.
 * Tapering and bending come last, since they move finished vertices and derive the new normals
 * from that movement. The outline is shared state: Build revolves whatever it holds after the
 * shape's own case, so a shape that fills the grid itself must leave it empty.
 */
#include "engine/render/Shapes.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {

namespace {

using Math::Pi;

// Serves as the least half size, as the angle in radians below which a bend counts as none, and as
// the share of the narrower half width within which two vertices count as one.
constexpr float Tiny = 1e-4f;

Vec2 Direction(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

/// A point of the outline that is turned about the y axis: x is the distance from the axis.
struct OutlinePoint {
    Vec2 Position;
    Vec2 Normal;
};

class ShapeBuilder {
public:
    // A negative size counts as its absolute value and a side of 0 gets a half size of 0.0001, so
    // that divisions by `_half` stay defined. The form is held by reference and must outlive the
    // builder.
    ShapeBuilder(const ShapeForm& form, float pixelsPerUnit)
        : _form(form), _half(glm::max(glm::abs(form.Size) * 0.5f, Tiny)), _pixelsPerUnit(pixelsPerUnit) {}

    // Works once per builder, because the mesh is moved out at the end.
    MeshData Build() {
        const float radius = std::max(_half.x, _half.z), top = _half.y;
        // An edge cannot be rounder than the shape has room for: with a radius of 0.5 and a top of
        // 0.2, a Round of 0.3 becomes 0.2.
        const float round = std::min({_form.Round, radius, top});
        switch (_form.Shape) {
        case Shape::Sphere:
            Trace(Steps(std::max(radius, top), Pi, 3), Direction, -Pi / 2, Pi / 2);
            break;
        case Shape::Drop:
            Trace(Steps(std::max(radius, top), 1.3f * Pi, 4), DropOutline, -Pi / 2, Pi / 2);
            break;
        case Shape::Leaf:
            Trace(Steps(std::max(radius, top), 0.8f * Pi, 3), LeafOutline, -1, 1);
            break;
        case Shape::Dome:
            Dome(radius, round);
            break;
        case Shape::Cylinder:
            Wrap({{radius - round, round - top}, {radius - round, top - round}}, round);
            break;
        case Shape::Cone:
            Wrap({{radius - round, round - top}, {0, top - round}}, round);
            break;
        case Shape::Capsule: {
            // With a radius of 1 and a top of 0.5 the cap is 0.5, so its centre lies 0.5 off the
            // axis and the ends stay flat in the middle.
            const float cap = std::min(radius, top);
            Wrap({{radius - cap, cap - top}, {radius - cap, top - cap}}, cap);
            break;
        }
        case Shape::Torus:
            Sweep({radius - top, 0}, top, -Pi, Pi);
            break;
        case Shape::Disc:
            // Runs from the rim to the axis, as the top of a cylinder does, so that the triangles
            // face up.
            _outline = {{{radius, 0}, {0, 1}}, {{0, 0}, {0, 1}}};
            break;
        case Shape::Cube:
            Cube();
            break;
        case Shape::Star:
            Star();
            break;
        case Shape::Plane:
            Flat({0, 0, _half.z}, Math::Up);
            break;
        case Shape::Quad:
            Flat({0, _half.y, 0}, -Math::Forward);
            break;
        }
        if (!_outline.empty())
            Revolve(radius);
        if (_form.Taper != 1 || _form.Bend != 0)
            Deform();
        return std::move(_mesh);
    }

private:
    // The factor 1.3 brings the greatest width to about 1, reached at y = -1/3. Both factors
    // vanish at the upper end, which makes the tip pointed.
    static Vec2 DropOutline(float angle) {
        return {1.3f * std::cos(angle) * std::sin(Pi / 4 - angle / 2), std::sin(angle)};
    }

    // Widest just below the middle, at y of about -0.1, where x comes to almost exactly 1.
    static Vec2 LeafOutline(float y) { return {(1 - y * y) * (0.99f - 0.2f * y), y}; }

    /// How many chords keep an arc within a fraction of a pixel of its true line.
    int Steps(float radius, float radians, int least) const {
        // A chord over 1/n of a turn strays from its arc by about radius * Pi² / (2n²), solved
        // here for n. A radius of 0.5 at 100 pixels per unit gives 23.4 per turn: 24 chords for a
        // full turn, 12 for a half.
        constexpr float Tolerance = 0.45f, MostPerTurn = 64;
        const float perTurn = std::min(Pi * std::sqrt(radius * _pixelsPerUnit / (2 * Tolerance)), MostPerTurn);
        // Taking off 0.25 lets a count just above a whole number round down, as 12.2 does to 12. A
        // radius of 0 still gets `least` steps, which sharp edges rely on.
        return std::max(least, Math::CeilToInt(perTurn * std::abs(radians) / (2 * Pi) - 0.25f));
    }

    /// How many pieces a straight stretch along y needs.
    int BendSteps() const {
        // Bending turns the stretch into an arc of the same length, whose radius is that length
        // divided by the angle.
        const float radians = std::abs(_form.Bend) * Math::DegToRad;
        return radians > Tiny ? Steps(2 * _half.y / radians, radians, 2) : 1;
    }

    /// An outline given in a box from -1 to 1.
    void Trace(int steps, Vec2 (*curve)(float), float from, float to) {
        const Vec2 scale{std::max(_half.x, _half.z), _half.y};
        for (int i = 0; i <= steps; ++i) {
            const float at = glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps));
            // The slope is measured between two nearby points, held inside the range at its ends.
            // Scaling comes before the quarter turn to the normal, so that normals fit the
            // stretched outline.
            const Vec2 tangent = (curve(std::min(at + 0.01f, to)) - curve(std::max(at - 0.01f, from))) * scale;
            _outline.push_back({curve(at) * scale, glm::normalize(Vec2(tangent.y, -tangent.x))});
        }
    }

    // Both ends are included. With a radius of 0 the points share a position but differ in their
    // normals, which is what shades an edge as sharp.
    void Sweep(Vec2 center, float radius, float from, float to) {
        const int steps = Steps(radius, to - from, to - from > Pi ? 4 : 1);
        for (int i = 0; i <= steps; ++i) {
            const Vec2 normal = Direction(glm::mix(from, to, static_cast<float>(i) / static_cast<float>(steps)));
            _outline.push_back({center + normal * radius, normal});
        }
    }

    /// The outline of a band stretched round a lower and an upper circle, closed at both ends.
    void Wrap(std::pair<Vec2, Vec2> centers, float radius) {
        const auto [lower, upper] = centers;
        // The angle at which the side faces outwards: 0 for an upright wall, and atan2(0.5, 2),
        // about 14 degrees upwards, for a sharp cone of radius 0.5 and height 2.
        const float side = std::atan2(lower.x - upper.x, upper.y - lower.y);
        _outline.push_back({{0, -_half.y}, {0, -1}});
        Sweep(lower, radius, -Pi / 2, side);
        // The two sweeps supply the ends, so only points between them are added. Without these a
        // bent wall would stay straight.
        for (int i = 1, steps = BendSteps(); i < steps; ++i) {
            const Vec2 center = glm::mix(lower, upper, static_cast<float>(i) / static_cast<float>(steps));
            _outline.push_back({center + Direction(side) * radius, Direction(side)});
        }
        Sweep(upper, radius, side, Pi / 2);
        _outline.push_back({{0, _half.y}, {0, 1}});
    }

    void Dome(float radius, float round) {
        const Vec2 scale{radius, 2 * _half.y - round};
        _outline.push_back({{0, -_half.y}, {0, -1}});
        Sweep({radius - round, round - _half.y}, round, -Pi / 2, 0);
        // Starts at 1, because the sweep has already ended on the point at angle 0.
        for (int i = 1, steps = Steps(std::max(scale.x, scale.y), Pi / 2, 2); i <= steps; ++i) {
            const Vec2 unit = Direction(Pi / 2 * static_cast<float>(i) / static_cast<float>(steps));
            _outline.push_back({unit * scale + Vec2(0, round - _half.y), glm::normalize(unit / scale)});
        }
    }

    void Revolve(float radius) {
        const float arc = _form.Shape == Shape::Torus ? _form.Arc * Math::DegToRad : 2 * Pi;
        const int sides = _form.Sides > 0 ? _form.Sides : Steps(radius, arc, _form.Shape == Shape::Leaf ? 4 : 6);
        // A leaf needs corners on its two edges and its ribs, and is too flat to show more.
        const int columns = _form.Shape == Shape::Leaf ? std::min(sides / 4 * 4 + (sides < 4 ? 4 : 0), 8) : sides;
        // The outline is built for the wider half width and narrowed here: half sizes of 1 in x
        // and 0.5 in z give factors of 1 and 0.5. Normals are divided by the factors to stay
        // perpendicular to the surface.
        const Vec3 squash = Vec3(_half.x, radius, _half.z) / radius;
        Grid(columns, static_cast<int>(_outline.size()) - 1, [&](int column, int row) {
            const auto& [position, normal] = _outline[static_cast<std::size_t>(row)];
            const float u = static_cast<float>(column) / static_cast<float>(columns);
            // The middle column faces +z. A full turn therefore has its seam at -z, where the
            // first and last columns share positions but have a u of 0 and 1.
            const Vec2 out = Direction(Pi / 2 + (u - 0.5f) * arc);
            const Vec3 at = Vec3(position.x * out.x, position.y, position.x * out.y) * squash;
            const Vec2 uv = _form.Shape == Shape::Disc ? Vec2(at.x / _half.x, at.z / _half.z) * 0.5f + 0.5f
                                                       : Vec2(u, at.y / _half.y * 0.5f + 0.5f);
            return Vertex{at, glm::normalize(Vec3(normal.x * out.x, normal.y, normal.x * out.y) / squash), uv};
        });
    }

    /// Four quarter turns, one at each upright edge, of an outline with a quarter turn at the bottom and at the top.
    void Cube() {
        const float round = std::min({_form.Round, _half.x, _half.y, _half.z});
        const Vec3 core = _half - round;
        Wrap({{0, -core.y}, {0, core.y}}, round);
        // Taken out of the member, or Build would revolve it as well.
        const auto outline = std::exchange(_outline, {});
        // A sharp edge still gets one step, so two columns with different normals. A sharp, unbent
        // cube thus has 8 columns and 5 rows, of which 16 triangles remain.
        const int steps = Steps(round, Pi / 2, 1), rows = static_cast<int>(outline.size()) - 1;
        Grid(4 * (steps + 1), rows, [&](int column, int row) {
            const auto& [position, normal] = outline[static_cast<std::size_t>(row)];
            const auto corner = static_cast<float>(column / (steps + 1));
            const float turn = static_cast<float>(column % (steps + 1)) / static_cast<float>(steps);
            const Vec2 out = Direction((corner + turn) * Pi / 2);
            const Vec2 edge = glm::sign(Direction((corner + 0.5f) * Pi / 2)) * Vec2(core.x, core.z);
            // The first and last rows meet on the axis to close the bottom and top. In the others,
            // the outline's x is the distance outwards from a corner of the core.
            const Vec2 at = row == 0 || row == rows ? Vec2(0) : edge + out * position.x;
            return Vertex{{at.x, position.y, at.y},
                          {normal.x * out.x, normal.y, normal.x * out.y},
                          at / Vec2(_half.x, _half.z) * 0.5f + 0.5f};
        });
    }

    void Star() {
        const int corners = 2 * (_form.Sides > 0 ? _form.Sides : 5);
        Grid(corners, 2, [&](int column, int row) {
            const Vec2 out = Direction(Pi / 2 + 2 * Pi * static_cast<float>(column) / static_cast<float>(corners));
            // Rows 0 and 2 are the centres of the two sides, at z of 1 and -1. Row 1 is the rim
            // between them, alternating between points and notches at half their distance.
            const Vec3 unit = row == 1 ? Vec3(out * (column % 2 ? 0.5f : 1.0f), 0) : Vec3(0, 0, 1 - row);
            return Vertex{unit * _half, glm::normalize(unit), Vec2(unit) * 0.5f + 0.5f};
        });
    }

    void Flat(Vec3 halfUp, Vec3 normal) {
        Grid(1, 1, [&](int column, int row) {
            const Vec2 side = Vec2(column, row) * 2.0f - 1.0f;
            return Vertex{Math::Right * (_half.x * side.x) + halfUp * side.y, normal, {column, row}};
        });
    }

    /// Columns run to the right and rows upwards, seen from the front.
    template <class VertexAt>
    void Grid(int columns, int rows, VertexAt vertexAt) {
        for (int row = 0; row <= rows; ++row)
            for (int column = 0; column <= columns; ++column)
                _mesh.Vertices.push_back(vertexAt(column, row));
        const auto stride = static_cast<std::uint32_t>(columns + 1);
        // Stops before the last row and skips the last column, which have no neighbours above or
        // to the right.
        for (std::uint32_t corner = 0; corner + stride < _mesh.Vertices.size(); ++corner) {
            if (corner % stride == stride - 1)
                continue;
            AddTriangle(corner, corner + stride, corner + stride + 1);
            AddTriangle(corner, corner + stride + 1, corner + 1);
        }
    }

    /// Poles and sharp edges repeat a position; the triangles between the repeats are left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
        // Measured against the shape's own width, so that a tiny shape keeps its triangles.
        const float least = Tiny * std::min(_half.x, _half.z);
        const auto apart = [&](std::uint32_t from, std::uint32_t to) {
            return glm::distance(_mesh.Vertices[from].Position, _mesh.Vertices[to].Position) > least;
        };
        if (apart(a, b) && apart(b, c) && apart(c, a))
            _mesh.Indices.insert(_mesh.Indices.end(), {a, b, c});
    }

    Vec3 Deformed(Vec3 point) const {
        const float height = (point.y + _half.y) / (2 * _half.y);
        // A width of 0 would flatten the surroundings of the point and leave Deform a slope
        // without an inverse.
        const float width = std::max(glm::mix(1.0f, _form.Taper, height), 0.01f);
        point *= Vec3(width, 1, width);
        const float bend = _form.Bend * Math::DegToRad;
        if (std::abs(bend) < Tiny)
            return point;
        // The axis keeps its length. At a height of 2 and a bend of 90 degrees the radius is 1.27,
        // and the top of the axis moves from (0, 1, 0) to about (0, 0.27, 1.27).
        const float radius = 2 * _half.y / bend;
        const Vec2 along = Direction(bend * height) * (radius - point.z);
        return {point.x, along.y - _half.y, radius - along.x};
    }

    void Deform() {
        const float step = _half.y * 0.01f;
        for (Vertex& vertex : _mesh.Vertices) {
            const Vec3 moved = Deformed(vertex.Position);
            glm::mat3 slope;
            // Measures how the deformation moves a small step along each axis. It needs the
            // vertex's old position, which is therefore overwritten only afterwards.
            for (int axis = 0; axis < 3; ++axis)
                slope[axis] = (Deformed(vertex.Position + glm::mat3(step)[axis]) - moved) / step;
            vertex.Position = moved;
            vertex.Normal = Math::Normalized(glm::inverseTranspose(slope) * vertex.Normal);
        }
    }

    const ShapeForm& _form;
    const Vec3 _half;
    const float _pixelsPerUnit;
    std::vector<OutlinePoint> _outline;
    MeshData _mesh;
};

} // namespace

MeshData BuildShape(const ShapeForm& form, float pixelsPerUnit) {
    return ShapeBuilder(form, pixelsPerUnit).Build();
}

} // namespace Engine
