/*
 * Collects coloured and textured triangles, then places them on the screen and hands them to a
 * draw list. Vertices and indices lie in two shared buffers, cut into runs by texture, and a run
 * ends where the next begins. Indices count from the start of their run, which lets them stay 16
 * bits wide in a large mesh. Drawing works on a copy of the vertices, so one mesh can be drawn
 * again with another pose.
 */
#include "engine/ui/UiMesh.h"

#include "base/PerRun.h"
#include "engine/render/DrawList.h"

namespace Engine {

namespace {

constexpr size_t MaxRunVertices = std::numeric_limits<std::uint16_t>::max();

struct ScreenVertices : std::vector<Vertex2D> {};

} // namespace

void UiMesh::Clear() {
    _vertices.clear();
    _indices.clear();
    _runs.clear();
}

void UiMesh::UseTexture(const Handle<Texture>& texture) {
    // A repeated texture continues the current run, so neighbouring shapes that share one go out
    // in a single `Add`.
    if (_runs.empty() || _runs.back().Texture != texture)
        _runs.push_back({texture, _vertices.size(), _indices.size()});
}

int UiMesh::AddVertex(Vec2 position, Color32 color, Vec2 uv, Vec2 sdf) {
    if (_runs.empty())
        UseTexture(nullptr);
    _vertices.push_back({position, uv, color, sdf});
    // Relative to the run: if it begins at vertex 100 and the mesh now holds 104, the result is 3.
    return static_cast<int>(_vertices.size() - _runs.back().FirstVertex) - 1;
}

// The indices must come from vertices of the current run, since a new run starts counting from
// zero again.
void UiMesh::AddTriangle(int a, int b, int c) {
    for (const int index : {a, b, c})
        _indices.push_back(static_cast<std::uint16_t>(index));
}

void UiMesh::AddQuad(const Rect& rect, const Rect& uv, Color32 color, Vec2 sdf, float slant) {
    // Splits before the first corner, so that all four share a run. With 65532 vertices in the
    // run, four more would pass 65535 and a new run with the same texture begins.
    if (!_runs.empty() && _vertices.size() - _runs.back().FirstVertex + 4 > MaxRunVertices)
        _runs.push_back({_runs.back().Texture, _vertices.size(), _indices.size()});

    const int first = AddVertex(rect.Min, color, uv.Min, sdf);
    AddVertex({rect.Min.x + slant, rect.Max().y}, color, {uv.Min.x, uv.Max().y}, sdf);
    AddVertex({rect.Max().x + slant, rect.Max().y}, color, uv.Max(), sdf);
    AddVertex({rect.Max().x, rect.Min.y}, color, {uv.Max().x, uv.Min.y}, sdf);
    AddTriangle(first, first + 1, first + 2);
    AddTriangle(first, first + 2, first + 3);
}

void UiMesh::Draw(DrawList& list, const Pose& pose) const {
    const Vec2 right = pose.ToScreen[0];
    const Vec2 up = pose.ToScreen[1];
    const Vec2 origin = pose.ToScreen[3];
    // One over the mean screen length of the two axes: lengths of 1.5 and 2.5 pixels per unit give
    // 0.5 units per pixel.
    const float unitsPerPixel = 2 / (glm::length(right) + glm::length(up));
    const bool tinted = pose.Tint != Color::White;

    std::vector<Vertex2D>& placed = PerRun<ScreenVertices>();
    placed.assign(_vertices.begin(), _vertices.end());
    for (Vertex2D& vertex : placed) {
        vertex.Position = origin + right * vertex.Position.x + up * vertex.Position.y;
        vertex.Sdf.y *= unitsPerPixel;
        if (tinted)
            vertex.Color = vertex.Color.ToColor() * pose.Tint;
    }

    for (size_t i = 0; i < _runs.size(); ++i) {
        const Run& run = _runs[i];
        const bool isLast = i + 1 == _runs.size();
        const size_t vertexEnd = isLast ? placed.size() : _runs[i + 1].FirstVertex;
        const size_t indexEnd = isLast ? _indices.size() : _runs[i + 1].FirstIndex;
        // A run is left without indices when the texture changes again before anything is drawn
        // with it.
        if (indexEnd > run.FirstIndex)
            list.Add({placed.data() + run.FirstVertex, placed.data() + vertexEnd},
                     {_indices.data() + run.FirstIndex, _indices.data() + indexEnd},
                     {run.Texture, pose.Material, pose.Clip});
    }
}

} // namespace Engine
