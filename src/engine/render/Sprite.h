#pragma once

#include "engine/render/Atlas.h"
#include "engine/render/Texture.h"

namespace Engine {

/// The picture of an .svg or .png file. A drawing is rasterised into the atlas at each size that it is shown at; used
/// as a plain texture, it has its authored size.
class Sprite final : public Texture {
public:
    /// `file` is the content of an SVG or a PNG file. Throws `FormatError`.
    explicit Sprite(std::string file);

    /// As authored.
    Vec2 Size() const { return _size; }

    /// The parts that do not stretch when it is sliced: left, top, right and bottom, in the units of `Size`.
    Vec4 Border() const { return _border; }

    /// A copy that is sharp when the whole picture covers `pixelSize`.
    AtlasRegion Region(Vec2 pixelSize) const;

    void Validate(DataCheck& check) override;

private:
    struct Raster {
        int Width;
        AtlasRegion Region;
    };

    void ReadSvgRoot();
    Bitmap Rasterize(int width) const;
    void Fill(Gpu::Image& image) const override;

    std::string _file;
    bool _isDrawing;
    Vec2 _size{};
    Vec4 _border{};

    mutable std::vector<Raster> _rasters;
    mutable int _generation = 0;
};

} // namespace Engine
