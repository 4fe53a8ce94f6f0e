#include "engine/text/GlyphCache.h"

#include "base/PerRun.h"
#include "engine/text/DistanceField.h"

namespace Engine {

namespace {

constexpr int Oversampling = 2;

} // namespace

const GlyphCache::Entry& GlyphCache::Find(const Glyph& glyph) {
    Atlas& atlas = Atlas::Shared();
    if (std::exchange(_atlasGeneration, atlas.Generation()) != atlas.Generation())
        _entries.clear();

    const auto [entry, isNew] = _entries.try_emplace(&glyph);
    if (!isNew)
        return entry->second;

    const GlyphCoverage coverage = PerRun<Font>().Rasterize(glyph, TexelsPerEm * Oversampling);
    if (!coverage.Pixels.empty()) {
        const GlyphCoverage field = MakeDistanceField(coverage, Oversampling, SpreadTexels);
        const float texel = 1.0f / TexelsPerEm;
        entry->second = {atlas.Add(field.Width, field.Height, field.Pixels),
                         {Vec2(field.Left, field.Top - field.Height) * texel, Vec2(field.Width, field.Height) * texel}};
    }
    return entry->second;
}

} // namespace Engine
