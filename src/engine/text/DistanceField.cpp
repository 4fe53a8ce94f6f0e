/*
 * Turns an outline into a grid of bytes that tell how far each texel's centre is from the nearest
 * visible edge, and on which side. The edges are scaled to texels and shifted so that the grid's
 * corner is at 0,0. Each visible edge then lowers the squared distances around it, and a winding
 * count along each row gives the sign.
 */
#include "engine/text/DistanceField.h"

#include <algorithm>

namespace Engine {

namespace {

/// Where an edge crosses a horizontal line, and whether going up (1) or down (-1).
using Crossings = std::vector<std::pair<float, int>>;

void FindCrossings(std::span<const OutlineEdge> edges, float y, Crossings& crossings) {
    crossings.clear();
    // With `<=` at both ends, a corner that the outline passes through on the line counts once,
    // and horizontal edges, which would divide by zero, are skipped. An edge from (0,0) to (4,2)
    // crosses y = 1 at x = 2, going up.
    for (const auto& [from, to] : edges)
        if ((from.y <= y) != (to.y <= y))
            crossings.emplace_back(from.x + (to.x - from.x) * (y - from.y) / (to.y - from.y), to.y > from.y ? 1 : -1);
}

bool IsInside(const Crossings& crossings, float x) {
    int winding = 0;
    // Two overlapping strokes of the same direction add up to 2, still inside; a hole drawn the
    // other way brings the sum to 0.
    for (const auto& [at, direction] : crossings)
        winding += at < x ? direction : 0;
    return winding != 0;
}

/// Where two strokes overlap, an edge has ink on both sides and is no part of the outline that is seen.
bool IsBuried(const OutlineEdge& edge, std::span<const OutlineEdge> edges, Crossings& crossings) {
    const Vec2 middle = (edge.From + edge.To) * 0.5f;
    const Vec2 aside = Math::Normalized(Vec2(edge.To.y - edge.From.y, edge.From.x - edge.To.x)) * 0.05f;
    return std::ranges::all_of(std::array{middle + aside, middle - aside}, [&](Vec2 point) {
        FindCrossings(edges, point.y, crossings);
        return IsInside(crossings, point.x);
    });
}

/// Lowers the squared distances of the texels within `spread` of an edge.
void Approach(const OutlineEdge& edge, float spread, Vec2Int size, float* squares) {
    const Vec2 along = edge.To - edge.From;
    // Its dot product with an offset from `From` is 0 there and 1 at `To`. The lower limit lets an
    // edge of no length count as a point.
    const Vec2 toFraction = along / std::max(glm::dot(along, along), 1e-9f);
    const Vec2Int first = glm::max(Vec2Int(glm::min(edge.From, edge.To) - spread), 0);
    const Vec2Int last = glm::min(Vec2Int(glm::max(edge.From, edge.To) + spread), size - 1);
    for (int y = first.y; y <= last.y; ++y) {
        for (int x = first.x; x <= last.x; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - edge.From.x;
            const float dy = static_cast<float>(y) + 0.5f - edge.From.y;
            const float fraction = Math::Clamp01(dx * toFraction.x + dy * toFraction.y);
            const float awayX = dx - along.x * fraction;
            const float awayY = dy - along.y * fraction;
            float& square = squares[y * size.x + x];
            square = std::min(square, awayX * awayX + awayY * awayY);
        }
    }
}

} // namespace

DistanceField::DistanceField(std::span<const OutlineEdge> outline, int texelsPerEm, int spread) {
    if (outline.empty())
        return;
    const float scale = static_cast<float>(texelsPerEm);
    const float reach = static_cast<float>(spread);

    // From here on only end points are looked at, which relies on closed contours, where each
    // start is another edge's end.
    Vec2 min = outline[0].From;
    Vec2 max = min;
    for (const OutlineEdge& edge : outline) {
        min = glm::min(min, edge.To);
        max = glm::max(max, edge.To);
    }
    // With 32 texels per em and a spread of 4, x from 0.1 to 0.5 gives an origin of -1 and a width
    // of 21.
    Origin = Vec2Int(glm::floor(min * scale)) - spread;
    Size = Vec2Int(glm::ceil(max * scale)) + spread - Origin;

    std::vector<OutlineEdge> edges;
    for (const OutlineEdge& edge : outline)
        edges.push_back({edge.From * scale - Vec2(Origin), edge.To * scale - Vec2(Origin)});

    Crossings crossings;
    std::vector<float> squares(static_cast<size_t>(Size.x * Size.y), reach * reach);
    for (const OutlineEdge& edge : edges)
        if (!IsBuried(edge, edges, crossings))
            Approach(edge, reach, Size, squares.data());

    Texels.reserve(squares.size());
    for (int y = 0; y < Size.y; ++y) {
        FindCrossings(edges, static_cast<float>(y) + 0.5f, crossings);
        for (int x = 0; x < Size.x; ++x) {
            // The factor keeps the sum within a byte: at full reach it is 255.49 or 0.51, stored
            // as 255 or 0.
            const float levels = std::sqrt(squares[Texels.size()]) / reach * 127.49f;
            Texels.push_back(
                static_cast<uint8_t>(128 + (IsInside(crossings, static_cast<float>(x) + 0.5f) ? levels : -levels)));
        }
    }
}

} // namespace Engine
