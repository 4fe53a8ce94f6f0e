#pragma once

#include "base/Handle.h"
#include "engine/render/Bitmap.h"

#include <span>

namespace Engine {

class Texture;

struct AtlasRegion {
    Handle<Texture> Page;
    Rect Uv;
};

/// Packs sprites and glyphs into a few large textures, so that a whole screen takes a few draw calls. Nothing is ever
/// taken out: when the pages have piled up they are all wiped between two frames, and what is still shown comes back.
class Atlas {
public:
    static constexpr int PageSize = 2048;
    static constexpr int LargestSide = PageSize - 16;

    static Atlas& Shared();

    AtlasRegion Add(const Bitmap& bitmap);

    /// Rows from the bottom, with premultiplied alpha.
    AtlasRegion Add(int width, int height, std::span<const Color32> pixels);

    /// White, with these alphas.
    AtlasRegion Add(int width, int height, std::span<const std::uint8_t> alphas);

    /// Solid white all over.
    AtlasRegion White();

    /// Changes with every wipe: regions of an earlier generation must be asked for again.
    int Generation() const { return _generation; }

    int PageCount() const { return static_cast<int>(_pages.size()); }

    void WipeIfFull();

private:
    static constexpr int LeastPageLimit = 4;

    struct Shelf {
        Vec2Int Free;
        int Height;
    };

    struct Page {
        Handle<Texture> Pixels;
        std::vector<Shelf> Shelves;
        int Filled = 0;

        std::optional<Vec2Int> Reserve(Vec2Int size);
    };

    void AddPage();

    std::vector<Page> _pages;
    int _generation = 0;
    int _pageLimit = LeastPageLimit;
    bool _wasJustWiped = false;
};

} // namespace Engine
