/*
 * Opens a scalable face for each font pattern through fontconfig and FreeType, and measures
 * characters in ems. Find picks the first face that has a character and caches the result; Kerning
 * and Outline use the face number and index in such a glyph to ask the right face. Outline sends
 * the curves through Pen, which cuts them into short edges. Loading a glyph overwrites its face's
 * only slot, so Find and Outline read the slot straight after loading.
 */
#include "engine/text/Font.h"

#include "base/Errors.h"

#include <algorithm>

#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftoutln.h>

namespace Engine {

namespace {

/// What stands for a character that no face has.
constexpr char32_t Replacement = U'\uFFFD';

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

// Fontconfig answers with its closest match, so the face may belong to another family than the one
// named. The result is null without a match or a file, when FreeType cannot open the file, and for
// a font without outlines.
Face OpenFace(FT_Library library, FcConfig* config, const char* name) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    FcConfigSubstitute(config, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(config, wanted.get(), &result));

    // The string belongs to the matched pattern, which must therefore live until the face is open.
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

/// Flattens the curves of an outline. Its methods return FreeType's "go on".
struct Pen {
    static constexpr float LongestEdge = 0.02f;

    FT_Face Source;
    Vec2 At{};
    std::vector<OutlineEdge> Edges;

    Vec2 InEms(const FT_Vector* point) const { return {ToEms(Source, point->x), ToEms(Source, point->y)}; }

    int MoveTo(const FT_Vector* point) {
        At = InEms(point);
        return 0;
    }

    // Evaluates the curve by blending neighbouring control points again and again (de Casteljau),
    // with one to three points after the current one. A control path 0.05 ems long gives ceil(2.5)
    // = 3 edges; straight lines are cut up in the same way. A path of no length adds no edge.
    int CurveTo(std::initializer_list<const FT_Vector*> points) {
        std::array<Vec2, 4> controls{At};
        size_t degree = 0;
        float length = 0;
        for (const FT_Vector* point : points) {
            controls[++degree] = InEms(point);
            length += glm::distance(controls[degree - 1], controls[degree]);
        }
        const int count = Math::CeilToInt(length / LongestEdge);
        for (int step = 1; step <= count; ++step) {
            std::array<Vec2, 4> blend = controls;
            // Blending in place works because each point reads its right neighbour before that one
            // changes. At the last step the factor is 1, so the final edge ends on the last
            // control point.
            for (size_t level = degree; level > 0; --level)
                for (size_t i = 0; i < level; ++i)
                    blend[i] = glm::mix(blend[i], blend[i + 1], static_cast<float>(step) / static_cast<float>(count));
            Edges.push_back({std::exchange(At, blend[0]), blend[0]});
        }
        return 0;
    }
};

} // namespace

struct Font::Faces {
    // Declared before the faces so that it is destroyed after them: closing the library first
    // would free the faces under their owners.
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
    // The map never moves its values when it grows, so this reference survives the recursive call
    // below.
    Glyph& glyph = entry->second;
    if (!isNew)
        return glyph;

    for (int face = 0; face < std::ssize(_faces->InOrder) && glyph.Index == 0; ++face)
        glyph = {.Face = face, .Index = FT_Get_Char_Index((*_faces)[face], character)};
    // Index 0 is a face's missing glyph. The replacement is copied into this character's own
    // entry, so the next lookup is direct. The second condition ends the recursion: when no face
    // has the replacement either, the last face's missing glyph stands in.
    if (glyph.Index == 0 && character != Replacement)
        return glyph = Find(Replacement);
    const FT_Face face = (*_faces)[glyph.Face];
    if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_SCALE) == 0)
        glyph.Advance = ToEms(face, face->glyph->advance.x);
    return glyph;
}

bool Font::Draws(char32_t character) const {
    return std::ranges::any_of(_faces->InOrder,
                               [&](const Face& face) { return FT_Get_Char_Index(face.get(), character) != 0; });
}

float Font::Kerning(const Glyph& left, const Glyph& right) const {
    // An index means nothing in another face, so a pair from two faces gets no kerning.
    const FT_Face face = (*_faces)[left.Face];
    FT_Vector kerning{};
    if (left.Face != right.Face || FT_Get_Kerning(face, left.Index, right.Index, FT_KERNING_UNSCALED, &kerning) != 0)
        return 0;
    return ToEms(face, kerning.x);
}

std::vector<OutlineEdge> Font::Outline(const Glyph& glyph) const {
    const FT_Face face = (*_faces)[glyph.Face];
    if (FT_Load_Glyph(face, glyph.Index, FT_LOAD_NO_SCALE) != 0)
        return {};

    using Point = const FT_Vector*;
    const FT_Outline_Funcs steps{
        .move_to = [](Point to, void* pen) { return static_cast<Pen*>(pen)->MoveTo(to); },
        .line_to = [](Point to, void* pen) { return static_cast<Pen*>(pen)->CurveTo({to}); },
        .conic_to =
            [](Point a, Point to, void* pen) {
                return static_cast<Pen*>(pen)->CurveTo({a, to});
            },
        .cubic_to =
            [](Point a, Point b, Point to, void* pen) {
                return static_cast<Pen*>(pen)->CurveTo({a, b, to});
            },
    };
    Pen pen{face};
    FT_Outline_Decompose(&face->glyph->outline, &steps, &pen);
    return std::move(pen.Edges);
}

} // namespace Engine
