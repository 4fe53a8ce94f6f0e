/*
 * Gathers triangles into one vertex array and one index array, and cuts the indices into batches
 * by draw state.
 */
#include "engine/render/DrawList.h"

namespace Engine {

void DrawList::Add(std::span<const Vertex2D> vertices, std::span<const std::uint16_t> indices, const DrawState& state) {
    if (indices.empty())
        return;
    // Only the last batch is compared, to keep the drawing order: states A, A, B, A make three
    // batches.
    if (_batches.empty() || _batches.back().State != state)
        _batches.push_back({state, static_cast<int>(_indices.size()), 0});
    _batches.back().IndexCount += static_cast<int>(indices.size());

    // Taken before the insertion: with 4 vertices present, index 2 becomes 6. The sum may pass 16
    // bits, so it is stored in 32.
    const auto first = static_cast<std::uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), vertices.begin(), vertices.end());
    for (const std::uint16_t index : indices)
        _indices.push_back(first + index);
}

void DrawList::AddQuad(const Rect& rect, const Rect& uv, Color32 color, const DrawState& state) {
    const auto corner = [&](Vec2 at) { return Vertex2D{rect.Min + rect.Size * at, uv.Min + uv.Size * at, color}; };
    Add(std::array{corner({0, 0}), corner({0, 1}), corner({1, 1}), corner({1, 0})}, QuadIndices, state);
}

void DrawList::Clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
}

} // namespace Engine
