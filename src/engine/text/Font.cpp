#include "engine/text/Font.h"

#include "base/Errors.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>

namespace Engine {

namespace {

// Comfortaa's lighter weights are too thin to read on a busy screen, so its bold is our regular.
constexpr const char* FacePatterns[] = {"Comfortaa:bold", "DejaVu Sans:book"};

template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};
using Config = std::unique_ptr<FcConfig, Releaser<FcConfigDestroy>>;
using Pattern = std::unique_ptr<FcPattern, Releaser<FcPatternDestroy>>;
using Library = std::unique_ptr<FT_LibraryRec_, Releaser<FT_Done_FreeType>>;
using Face = std::unique_ptr<FT_FaceRec_, Releaser<FT_Done_Face>>;

Face OpenFace(FT_Library library, FcConfig* config, const char* name) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config, wanted.get(), &result));

    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    int index = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    FT_Face face = nullptr;
    if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) != 0)
        return nullptr;
    Face opened(face);
    return FT_IS_SCALABLE(face) ? std::move(opened) : nullptr;
}

float ToEms(FT_Face face, FT_Pos units) {
    return static_cast<float>(units) / static_cast<float>(face->units_per_EM);
}

} // namespace

struct Font::Faces {
    Library FreeType;
    std::vector<Face> InOrder;

    FT_Face operator[](int index) const { return InOrder[static_cast<size_t>(index)].get(); }
};

Font::Font() : _faces(std::make_unique<Faces>()) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        throw InvalidOperationError("FreeType could not be started");
    _faces->FreeType.reset(library);

    const Config config(FcInitLoadConfigAndFonts());
    for (const char* name : FacePatterns)
        if (Face face = OpenFace(library, config.get(), name))
            _faces->InOrder.push_back(std::move(face));
    if (_faces->InOrder.empty())
        throw InvalidOperationError("No font was found: install fonts-comfortaa and fonts-dejavu-core");
}

Font::~Font() = default;

const Glyph& Font::Find(char32_t character) {
    auto [entry, isNew] = _glyphs.try_emplace(character);
    Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    for (int face = 0; face < std::ssize(_faces->InOrder) && glyph.Index == 0; ++face)
        glyph = {.Face = face, .Index = FT_Get_Char_Index((*_faces)[face], character)};
    const FT_Face face = (*_faces)[glyph.Face];
    if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_SCALE) == 0)
        glyph.Advance = ToEms(face, face->glyph->advance.x);
    return glyph;
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    const FT_Face face = (*_faces)[left.Face];
    FT_Vector kerning{};
    if (left.Face != right.Face || FT_Get_Kerning(face, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning) != 0)
        return 0;
    return ToEms(face, kerning.x);
}

GlyphCoverage Font::Rasterize(const Glyph& glyph, int pixelsPerEm) const {
    const FT_Face face = (*_faces)[glyph.Face];
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelsPerEm)) != 0 ||
        FT_Load_Glyph(face, glyph.Index, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};

    const FT_Bitmap& bitmap = face->glyph->bitmap;
    GlyphCoverage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), face->glyph->bitmap_left,
                           face->glyph->bitmap_top, std::vector<uint8_t>(size_t{bitmap.width} * bitmap.rows)};
    for (int row = 0; row < coverage.Height; ++row)
        std::copy_n(bitmap.buffer + row * bitmap.pitch, coverage.Width, coverage.Pixels.data() + row * coverage.Width);
    return coverage;
}

} // namespace Engine
