/*
 * Packs images into square pages, on shelves that fill from left to right. Add tries the pages in
 * order, opens a new one when none has room, and returns the page with the image's place in it,
 * margin left out. Space is not given back singly: WipeIfFull drops all the pages together and
 * raises the generation, which tells holders that their regions are void.
 */
#include "engine/render/Atlas.h"

#include "base/Format.h"
#include "base/PerRun.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

/// Every page starts with a white square of this many pixels.
constexpr int WhiteSide = 2;

/// Repeats the outermost pixels once, so that filtering never picks up a neighbour.
Bitmap WithMargin(Vec2Int size, std::span<const Color32> pixels) {
    Bitmap padded{size + 2};
    padded.Pixels.reserve(static_cast<std::size_t>(padded.Size.x * padded.Size.y));
    // The rows before the first and after the last are clamped to those two, so a 3x2 image
    // becomes 5x4. The size must be at least 1 each way.
    for (int y = -1; y <= size.y; ++y) {
        const auto row = pixels.subspan(static_cast<std::size_t>(std::clamp(y, 0, size.y - 1) * size.x),
                                        static_cast<std::size_t>(size.x));
        padded.Pixels.push_back(row.front());
        padded.Pixels.insert(padded.Pixels.end(), row.begin(), row.end());
        padded.Pixels.push_back(row.back());
    }
    return padded;
}

} // namespace

Atlas& Atlas::Shared() {
    return PerRun<Atlas>();
}

std::optional<Vec2Int> Atlas::Page::Reserve(Vec2Int size) {
    Shelf* best = nullptr;
    // Picks the lowest shelf that fits; among equals the oldest stays.
    for (Shelf& shelf : Shelves)
        if (shelf.Height >= size.y && shelf.Free.x + size.x <= PageSize && (!best || shelf.Height < best->Height))
            best = &shelf;

    // Rounding up to a multiple of 8 lets images of similar height share a shelf: 19 becomes 24.
    // Near the page's end the shelf takes what is left.
    const int height = std::min((size.y + 7) / 8 * 8, PageSize - Filled);
    // A new shelf is opened rather than waste much of a tall one. For a height of 24 a shelf of 32
    // is still used, but one of 40 exceeds 36 and is passed over.
    if (height >= size.y && (!best || best->Height > height * 3 / 2)) {
        best = &Shelves.emplace_back(Shelf{{0, Filled}, height});
        Filled += height;
    }
    if (!best)
        return std::nullopt;
    return std::exchange(best->Free, best->Free + Vec2Int(size.x, 0));
}

void Atlas::AddPage() {
    Page& page = _pages.emplace_back(Page{Texture::Create(PageSize, PageSize)});
    const Vec2Int size{WhiteSide};
    // The first reservation in an empty page yields its corner (0, 0), where White expects the
    // square.
    page.Pixels->SetPixels(*page.Reserve(size), Bitmap{size, std::vector<Color32>(WhiteSide * WhiteSide)});
}

AtlasRegion Atlas::Add(int width, int height, std::span<const Color32> pixels) {
    const Vec2Int size{width, height};
    // An accepted image must fit a new page, or the loop below would not end. The white square's
    // shelf takes 8 rows and leaves 2040; the largest image needs 2032 plus 2.
    if (std::min(width, height) < 1 || std::max(width, height) > LargestSide ||
        std::cmp_less(pixels.size(), width * height))
        throw ArgumentError(Format("An atlas cannot hold an image of {0}x{1}.", width, height));

    for (std::size_t i = 0;; ++i) {
        if (i == _pages.size())
            AddPage();
        if (const auto corner = _pages[i].Reserve(size + 2)) {
            _pages[i].Pixels->SetPixels(*corner, WithMargin(size, pixels));
            constexpr float Side = PageSize;
            return {_pages[i].Pixels, {Vec2(*corner + 1) / Side, Vec2(size) / Side}};
        }
    }
}

AtlasRegion Atlas::Add(const Bitmap& bitmap) {
    return Add(bitmap.Size.x, bitmap.Size.y, bitmap.Pixels);
}

AtlasRegion Atlas::Add(int width, int height, std::span<const std::uint8_t> alphas) {
    std::vector<Color32> pixels(alphas.size());
    // With premultiplied alpha, white at alpha `a` has `a` in all four channels.
    std::ranges::transform(alphas, pixels.begin(), [](std::uint8_t a) { return Color32(a, a, a, a); });
    return Add(width, height, pixels);
}

AtlasRegion Atlas::White() {
    if (_pages.empty())
        AddPage();
    // An area of no size at the middle of the square, so that filtering reads white pixels only.
    return {_pages.front().Pixels, {Vec2(WhiteSide * 0.5f / PageSize), {}}};
}

// The call after a wipe sets the limit by what has returned: 5 pages allow 10, while 1 page leaves
// the minimum of 4. Otherwise a screen that needs many pages would be wiped over and over.
void Atlas::WipeIfFull() {
    // What came back at once is needed, however much it is.
    if (std::exchange(_wasJustWiped, false))
        _pageLimit = std::max(LeastPageLimit, 2 * PageCount());
    if (PageCount() <= _pageLimit)
        return;

    for (const Page& page : _pages)
        Destroy(page.Pixels);
    _pages.clear();
    ++_generation;
    _wasJustWiped = true;
}

} // namespace Engine
