/*
 * Decodes SVG and PNG bytes into bitmaps and encodes bitmaps as PNG, by way of SDL surfaces.
 * Bitmaps hold their rows from the bottom and surfaces from the top, so both directions go through
 * RowFromBottom; decoding also multiplies the colours by alpha. Failures are thrown as exceptions,
 * and the owning pointers release the SDL objects on that way out too.
 */
#include "engine/render/Bitmap.h"

#include "base/Format.h"

#include <SDL_image.h>
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <limits>

namespace Engine {

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

// The stream reads the caller's bytes in place, so they must outlive it. Empty input gives a null
// stream, which the callers pass on as a failed decode.
Stream Read(std::string_view bytes) {
    return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

Color32 Premultiplied(Color32 color) {
    // Adding 127 rounds to the nearest value: 201 at alpha 128 is 100.9 and becomes 101, where
    // plain division would give 100.
    const auto scale = [&](std::uint8_t channel) { return static_cast<std::uint8_t>((channel * color.a + 127) / 255); };
    return {scale(color.r), scale(color.g), scale(color.b), color.a};
}

Color32* RowFromBottom(const SDL_Surface& surface, int y) {
    // The pitch counts bytes and may include padding, so the step is made on a char pointer.
    return reinterpret_cast<Color32*>(static_cast<char*>(surface.pixels) + (surface.h - 1 - y) * surface.pitch);
}

Bitmap FromDecoded(SDL_Surface* decoded) {
    // Takes ownership of the decoded surface. It may be null, in which case the conversion is
    // skipped and the one check below reports either failure.
    const Surface source(decoded, SDL_FreeSurface);
    const Surface rgba(source ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr,
                       SDL_FreeSurface);
    if (!rgba)
        throw FormatError(Format("The image cannot be read: {0}", std::string(SDL_GetError())));

    Bitmap bitmap{{rgba->w, rgba->h}};
    bitmap.Pixels.resize(static_cast<std::size_t>(rgba->w * rgba->h));
    for (int y = 0; y < rgba->h; ++y) {
        const Color32* row = RowFromBottom(*rgba, y);
        std::transform(row, row + rgba->w, bitmap.Pixels.begin() + y * rgba->w, Premultiplied);
    }
    return bitmap;
}

} // namespace

Bitmap Bitmap::FromSvg(std::string_view svg, int width) {
    const Stream stream = Read(svg);
    // A height of 0 lets SDL_image derive it from the width and the drawing's proportions.
    return FromDecoded(stream ? IMG_LoadSizedSVG_RW(stream.get(), width, 0) : nullptr);
}

Bitmap Bitmap::FromPng(std::string_view png) {
    const Stream stream = Read(png);
    return FromDecoded(stream ? IMG_LoadPNG_RW(stream.get()) : nullptr);
}

Vec2Int Bitmap::SizeOfPng(std::string_view png) {
    // The signature, then the first chunk, which must be the header: its length, "IHDR", the width and the height.
    constexpr std::string_view Start("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // The two sizes take up bytes 16 to 23, so 24 bytes are enough and no pixels are decoded.
    if (png.size() < 24 || !png.starts_with(Start))
        throw FormatError("The image cannot be read: it has no PNG header");
    // Reads four bytes, highest first: 0, 0, 1, 2 give 258. The cast to unsigned keeps bytes from
    // 0x80 up from turning negative, and the cap does the same for the result.
    const auto number = [&](std::size_t at) {
        std::uint32_t value = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            value = value << 8 | static_cast<std::uint8_t>(png[i]);
        return static_cast<int>(std::min<std::uint32_t>(value, std::numeric_limits<int>::max()));
    };
    return {number(16), number(20)};
}

std::string Bitmap::EncodePng() const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, Size.x, Size.y, 32, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    // A bare stream has no close function, so it is freed with SDL_FreeRW instead of SDL_RWclose.
    const Stream stream(SDL_AllocRW(), [](SDL_RWops* sink) { return SDL_FreeRW(sink), 0; });
    if (!surface || !stream)
        throw std::bad_alloc();
    // Colours are written as stored, without dividing by alpha, and every pixel becomes opaque.
    for (int y = 0; y < Size.y; ++y)
        std::transform(Pixels.begin() + y * Size.x, Pixels.begin() + (y + 1) * Size.x, RowFromBottom(*surface, y),
                       [](Color32 color) { return Color32(color.r, color.g, color.b, 255); });

    std::string png;
    // SDL takes a plain function without captures, so the target string travels in the stream's
    // user data.
    stream->hidden.unknown.data1 = &png;
    stream->write = [](SDL_RWops* sink, const void* bytes, std::size_t size, std::size_t count) {
        static_cast<std::string*>(sink->hidden.unknown.data1)->append(static_cast<const char*>(bytes), size * count);
        return count;
    };
    // The 0 leaves the stream open for its owner to free.
    if (IMG_SavePNG_RW(surface.get(), stream.get(), 0) != 0)
        throw Exception(Format("The image cannot be encoded: {0}", std::string(SDL_GetError())));
    return png;
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    std::ofstream stream(file, std::ios::binary);
    // The flush brings out write errors before the check; left to the destructor, they would go
    // unnoticed.
    stream << EncodePng() << std::flush;
    if (!stream)
        throw Exception(Format("Cannot write {0}", file.string()));
}

} // namespace Engine
