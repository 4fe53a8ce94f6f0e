#pragma once

#include "base/Enum.h"
#include "base/Geometry.h"

namespace Engine {

NAMED_ENUM(BlendMode, Opaque, Alpha, Additive);
NAMED_ENUM(TextureFilter, Bilinear, Point);

/// Where a graphics driver cannot draw into half floats, it gets eight bits instead.
NAMED_ENUM(RenderTextureFormat, ARGB32, RGB565, R8, ARGBHalf, RHalf);

struct RenderTextureDescriptor {
    Vec2Int Size{256, 256};
    RenderTextureFormat Format = RenderTextureFormat::ARGB32;
    /// 0 for no depth buffer; the driver gives 16 or 24.
    int DepthBits = 24;
    TextureFilter Filter = TextureFilter::Bilinear;

    bool operator==(const RenderTextureDescriptor&) const = default;
};

} // namespace Engine
