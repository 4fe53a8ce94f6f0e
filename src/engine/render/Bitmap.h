#pragma once

#include "engine/render/Vertex.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

/// Pixels in main memory: the bottom row first, with premultiplied alpha.
struct Bitmap {
    Vec2Int Size{};
    std::vector<Color32> Pixels;

    /// Both throw `FormatError`. The drawing keeps its shape, and starts at the top-left corner.
    static Bitmap FromSvg(std::string_view svg, int width);
    static Bitmap FromPng(std::string_view png);
    /// The size that a PNG file's header gives, read without decoding the pixels; throws `FormatError` if there is no
    /// such header.
    static Vec2Int SizeOfPng(std::string_view png);

    Color32 At(int x, int y) const { return Pixels.at(static_cast<std::size_t>(y * Size.x + x)); }

    /// The bytes of a PNG file, as seen against black.
    std::string EncodePng() const;

    /// Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;
};

} // namespace Engine
