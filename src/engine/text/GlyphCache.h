#pragma once

#include "engine/render/Atlas.h"
#include "engine/text/Font.h"

namespace Engine {

/// Keeps each glyph in the shared atlas once, as a distance field, from which any size and outline can be drawn.
class GlyphCache {
public:
    static constexpr int TexelsPerEm = 56;
    static constexpr int SpreadTexels = 12;
    /// How far from the outline the field reaches, in ems.
    static constexpr float Spread = static_cast<float>(SpreadTexels) / TexelsPerEm;

    struct Entry {
        AtlasRegion Region;
        /// From the pen, in ems, with the spread on every side. Empty for a glyph without ink.
        Rect Bounds;
    };

    const Entry& Find(const Glyph& glyph);

private:
    std::unordered_map<const Glyph*, Entry> _entries;
    int _atlasGeneration = 0;
};

} // namespace Engine
