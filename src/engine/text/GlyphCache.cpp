/*
 * Draws a glyph into the shared atlas as a distance field when it is first asked for, and returns
 * the remembered place afterwards.
 */
#include "engine/text/GlyphCache.h"

#include "base/PerRun.h"
#include "engine/text/DistanceField.h"

namespace Engine {

const GlyphCache::Entry& GlyphCache::Find(const Glyph& glyph) {
    Atlas& atlas = Atlas::Shared();
    // Regions from an earlier atlas generation are dropped before the lookup.
    if (std::exchange(_atlasGeneration, atlas.Generation()) != atlas.Generation())
        _entries.clear();

    // Keyed by address, which Font keeps stable. An inkless glyph keeps its empty entry.
    const auto [entry, isNew] = _entries.try_emplace(&glyph);
    if (!isNew)
        return entry->second;

    const DistanceField field(PerRun<Font>().Outline(glyph), TexelsPerEm, SpreadTexels);
    if (!field.Texels.empty()) {
        const float texel = 1.0f / TexelsPerEm;
        entry->second = {atlas.Add(field.Size.x, field.Size.y, field.Texels),
                         {Vec2(field.Origin) * texel, Vec2(field.Size) * texel}};
    }
    return entry->second;
}

} // namespace Engine
