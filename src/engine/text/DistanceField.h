#pragma once

#include "engine/text/Font.h"

#include <span>

namespace Engine {

/// Signed distances from an outline: 128 on it, rising to 255 inside and falling to 0 outside.
struct DistanceField {
    /// The field reaches `spread` texels from the outline, and has that much room on every side.
    DistanceField(std::span<const OutlineEdge> outline, int texelsPerEm, int spread);

    /// Of the bottom-left corner, in texels from the pen.
    Vec2Int Origin{};
    Vec2Int Size{};
    /// The bottom row first.
    std::vector<uint8_t> Texels;
};

} // namespace Engine
