/*
 * Reads the size of an SVG or PNG picture from its content and makes pixels when they are asked
 * for. The content stays in memory, because a drawing is rasterised again when no existing copy
 * suits the size on screen. Region looks for such a copy before it adds one to the atlas, whereas
 * Fill draws the picture at its authored size for use as a plain texture. The constructor refuses
 * content that gives no usable size.
 */
#include "engine/render/Sprite.h"

#include "base/Quote.h"
#include "engine/assets/DataReader.h"
#include "engine/render/gpu/Gpu.h"

#include <charconv>

namespace Engine {

namespace {

/// Sizes are rounded up to a few steps, and a somewhat larger copy will do, so that resizing makes few copies.
constexpr float StepsPerOctave = 4;
// A copy 108 pixels wide serves needs from 72 to 108.
constexpr float MostShrinking = 1.5f;

// The name must follow a space or control character, so that "width" does not match inside
// "stroke-width". Whatever is not a number is skipped: "10px" gives 10, and a missing attribute
// gives an empty list.
std::vector<float> NumbersOf(std::string_view tag, std::string_view attribute) {
    std::size_t start = 0;
    do {
        start = tag.find(std::string(attribute) + "=", start + 1);
    } while (start != std::string_view::npos && tag[start - 1] > ' ');
    if (start == std::string_view::npos || start + attribute.size() + 2 > tag.size())
        return {};

    std::string_view text = tag.substr(start + attribute.size() + 2);
    text = text.substr(0, text.find_first_of("\"'"));
    std::vector<float> numbers;
    for (const char* at = text.begin(); at < text.end(); ++at) {
        float number = 0;
        if (const auto [end, error] = std::from_chars(at, text.end(), number); error == std::errc()) {
            numbers.push_back(number);
            at = end - 1;
        }
    }
    return numbers;
}

} // namespace

Sprite::Sprite(std::string file) : _file(std::move(file)), _isDrawing(!_file.starts_with("\x89PNG")) {
    if (_isDrawing)
        ReadSvgRoot();
    // Its header is read first, so that a small file cannot ask for a vast picture.
    else if (const Vec2Int given = Bitmap::SizeOfPng(_file); std::max(given.x, given.y) <= Atlas::LargestSide)
        _size = Bitmap::FromPng(_file).Size;
    // Written as a negation so that a size that is not a number fails too. A PNG that was too
    // large to decode still has a size of 0 and ends here.
    if (!(_size.x >= 1 && _size.y >= 1 && std::max(_size.x, _size.y) <= (_isDrawing ? 8192 : Atlas::LargestSide)))
        throw FormatError("The picture has no size, or is too large");
    _descriptor.Size = glm::ceil(_size);
}

void Sprite::ReadSvgRoot() {
    const std::size_t start = _file.find("<svg");
    if (start == std::string::npos)
        throw FormatError("The file is neither an SVG nor a PNG picture");
    const std::string_view root = std::string_view(_file).substr(start, _file.find('>', start) - start);

    const auto width = NumbersOf(root, "width"), height = NumbersOf(root, "height"), view = NumbersOf(root, "viewBox");
    if (width.size() == 1 && height.size() == 1)
        _size = {width[0], height[0]};
    else if (view.size() == 4)
        _size = {view[2], view[3]};

    const auto border = NumbersOf(root, "data-border");
    if (border.size() == 4)
        _border = {border[0], border[1], border[2], border[3]};
    // Checked after the size is known. In a picture 48 wide, a left of 20 and a right of 30 are
    // refused.
    if ((!border.empty() && border.size() != 4) || _border.x + _border.z > _size.x || _border.y + _border.w > _size.y)
        throw FormatError("data-border needs four numbers that fit the picture: left, top, right, bottom");
}

Bitmap Sprite::Rasterize(int width) const {
    return _isDrawing ? Bitmap::FromSvg(_file, width) : Bitmap::FromPng(_file);
}

AtlasRegion Sprite::Region(Vec2 pixelSize) const {
    Atlas& atlas = Atlas::Shared();
    if (std::exchange(_generation, atlas.Generation()) != _generation)
        _rasters.clear();

    const float aspect = _size.x / _size.y;
    // For a tall picture the height is the limit, so the width shrinks by the aspect.
    const float widest = std::floor((Atlas::LargestSide - 1) * std::min(aspect, 1.0f));
    // The width that covers both sides: at an aspect of 2, 100 by 80 pixels need 160. `fmax`
    // passes over a NaN, which leaves the minimum of 8.
    const float shown = std::fmax(std::fmax(std::abs(pixelSize.x), std::abs(pixelSize.y) * aspect), 8.0f);
    const float needed = _isDrawing ? std::min(std::round(shown), widest) : _size.x;
    for (const Raster& raster : _rasters)
        if (const auto width = static_cast<float>(raster.Width); width >= needed && width <= needed * MostShrinking)
            return raster.Region;

    // Rounds up to a quarter of an octave: 100 becomes 2^6.75, about 107.6, and so a width of 108.
    const float step = std::exp2(std::ceil(std::log2(needed) * StepsPerOctave) / StepsPerOctave);
    const int width = Math::CeilToInt(_isDrawing ? Math::Clamp(step, needed, widest) : needed);
    const Bitmap bitmap = Rasterize(width);
    AtlasRegion region = atlas.Add(bitmap);

    // The last row and column may be only partly covered by the drawing.
    const Vec2 covered = region.Uv.Size * Vec2(width, static_cast<float>(width) / aspect) / Vec2(bitmap.Size);
    // Trims the right and lower edges and keeps the top. At a width of 108 and an aspect of 10/3
    // the drawing is 32.4 rows high, so of 33 rows the lowest 0.6 is cut off.
    region.Uv = {{region.Uv.Min.x, region.Uv.Max().y - covered.y}, covered};
    return _rasters.emplace_back(Raster{width, region}).Region;
}

void Sprite::Fill(Gpu::Image& image) const {
    Bitmap bitmap = Rasterize(Width());
    // Rounding the width up can make the drawing too tall: 24.5 by 10 is drawn 25 wide and about
    // 10.2 high, but the texture has 10 rows.
    bitmap.Size.y = std::min(bitmap.Size.y, Height());
    image.Upload({}, bitmap);
}

void Sprite::Validate(DataCheck& check) {
    const auto isClear = [](Color32 pixel) { return pixel.a == 0; };
    if (check.IsThorough() && std::ranges::all_of(Rasterize(32).Pixels, isClear))
        check.Error("{} shows nothing", Quote(*this));
}

} // namespace Engine
