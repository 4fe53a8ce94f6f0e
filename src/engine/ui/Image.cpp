/*
 * Turns a sprite, a plain rectangle or a raw texture into geometry for a UI mesh. For an Image,
 * BuildMesh takes the painted area and picks one way to cover it: whole, nine-sliced or tiled.
 * Straight fills end in AddFilledPart, which cuts a piece and its texture coordinates alike, and
 * round fills in AddSector. Setters only mark what has to be redone, and only when the value
 * changes.
 */
#include "engine/ui/Image.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/Atlas.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace Engine {

namespace {

// Least side of a tile. It keeps the loops of BuildTiled advancing even where the sprite's size
// times its scale is 0.
constexpr float MinTileSize = 16;

/// The part of `target` that corresponds to `part` of `whole`.
Rect MapPart(const Rect& part, const Rect& whole, const Rect& target) {
    const Vec2 scale = target.Size / whole.Size;
    return {target.Min + (part.Min - whole.Min) * scale, part.Size * scale};
}

/// One of the nine pieces into which a border cuts a rectangle.
Rect Slice(const Rect& rect, const Insets& border, int column, int row) {
    // A width of 100 with borders of 10 and 20 is cut at 0, 10, 80 and 100. Row 0 is the bottom
    // one.
    const Vec2 cuts[] = {rect.Min, rect.Min + border.LeftBottom, rect.Max() - border.RightTop, rect.Max()};
    return Rect::FromMinMax({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

Insets Scaled(const Insets& insets, Vec2 scale) {
    return {insets.LeftBottom * scale, insets.RightTop * scale};
}

Rect FilledPart(Rect area, FillDirection direction, float amount) {
    const int axis = direction == FillDirection::Up || direction == FillDirection::Down;
    // These two keep the far edge fixed, so Min moves before the size is scaled: a quarter of a
    // width of 200 starts at 150.
    if (direction == FillDirection::Left || direction == FillDirection::Down)
        area.Min[axis] += area.Size[axis] * (1 - amount);
    area.Size[axis] *= amount;
    return area;
}

} // namespace

void Image::Describe(TypeBuilder<Image>& type) {
    type.Base<Graphic>();
    type.Field("Sprite", &Image::_sprite);
    type.Field("KeepAspect", &Image::_keepAspect);
    type.Field("Tiled", &Image::_tiled);
    type.Field("BorderScale", &Image::_borderScale);
    type.Field("Fill", &Image::_fill);
    type.Field("FillAmount", &Image::_fillAmount);
}

void Image::SetSprite(const Handle<Sprite>& sprite) {
    if (std::exchange(_sprite, sprite) != sprite)
        MarkContentDirty();
}

void Image::SetFillAmount(float amount) {
    // NaN compares false and so becomes 0.
    amount = amount > 0 ? std::min(amount, 1.0f) : 0;
    if (std::exchange(_fillAmount, amount) != amount)
        MarkMeshDirty();
}

float Image::ContentWidth() {
    return _sprite ? _sprite->Size().x : 0;
}

float Image::ContentHeight(float) {
    return _sprite ? _sprite->Size().y : 0;
}

Rect Image::PaintedArea() {
    const Rect area = GetRectTransform().LocalRect();
    if (!_sprite || !_keepAspect || area.Size.x <= 0 || area.Size.y <= 0)
        return area;
    // A 100 by 50 sprite in a 200 by 200 area has scales 2 and 4. The smaller one makes it 200 by
    // 100, so nothing sticks out.
    const Vec2 scales = area.Size / _sprite->Size();
    return Alignment().Place(_sprite->Size() * std::min(scales.x, scales.y), area);
}

void Image::BuildMesh(UiMesh& mesh) {
    const Rect area = PaintedArea();
    if (area.Size.x <= 0 || area.Size.y <= 0 || _fillAmount <= 0)
        return;

    // The order decides: keeping the aspect or filling round overrules both tiling and the border.
    // Testing the sprite first also guards its use further down.
    if (!_sprite || _keepAspect || FillsRound())
        BuildWhole(mesh, area);
    else if (_tiled)
        BuildTiled(mesh, area);
    else if (_sprite->Border() != Vec4(0))
        BuildSliced(mesh, area);
    else
        BuildWhole(mesh, area);
}

void Image::BuildWhole(UiMesh& mesh, const Rect& area) const {
    // A material's shader counts on coordinates that span the rectangle, which the atlas's white spot would not give.
    const AtlasRegion region = _sprite         ? _sprite->Region(area.Size * PixelsPerUnit())
                               : GetMaterial() ? AtlasRegion{nullptr, WholeTexture}
                                               : Atlas::Shared().White();
    mesh.UseTexture(region.Page);
    if (FillsRound())
        AddSector(mesh, area, region.Uv);
    else
        AddFilledPart(mesh, area, area, region.Uv);
}

void Image::BuildSliced(UiMesh& mesh, const Rect& area) const {
    const Vec4 sides = _sprite->Border();
    const Insets border{{sides[0], sides[3]}, {sides[2], sides[1]}};
    // Corners that do not fit shrink on both axes, and so stay round.
    const Vec2 room = area.Size / glm::max(border.Total(), 0.001f);
    // Borders of 20 on both sides of a width of 30 allow 0.75, so the corners take 15 each and the
    // middle column is left empty.
    const float scale = std::min({_borderScale, room.x, room.y});

    const AtlasRegion region = _sprite->Region(_sprite->Size() * scale * PixelsPerUnit());
    mesh.UseTexture(region.Page);
    // Borders are in sprite units, so 16 of a sprite 64 wide is a quarter of the region's width,
    // at whatever scale the corners are drawn.
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
            AddFilledPart(mesh, area, Slice(area, Scaled(border, Vec2(scale)), column, row),
                          Slice(region.Uv, Scaled(border, region.Uv.Size / _sprite->Size()), column, row));
}

void Image::BuildTiled(UiMesh& mesh, const Rect& area) const {
    const Vec2 tile = glm::max(_sprite->Size() * _borderScale, MinTileSize);
    const AtlasRegion region = _sprite->Region(tile * PixelsPerUnit());
    mesh.UseTexture(region.Page);
    // Tiles start at the top left and may overhang at the right and bottom, where AddFilledPart
    // cuts them: in a width of 100, the third tile of 40 shows its left half.
    for (float top = area.Max().y; top > area.Min.y; top -= tile.y)
        for (float left = area.Min.x; left < area.Max().x; left += tile.x)
            AddFilledPart(mesh, area, {{left, top - tile.y}, tile}, region.Uv);
}

void Image::AddFilledPart(UiMesh& mesh, const Rect& area, const Rect& piece, const Rect& uv) const {
    // The fill is measured on the whole area, not the piece, so that slices and tiles fill as one
    // picture. Empty pieces stop here, before MapPart would divide by their size.
    const Rect shown = Intersection(piece, FilledPart(area, _fill, Math::Clamp01(_fillAmount)));
    if (shown.Size.x > 0 && shown.Size.y > 0)
        mesh.AddQuad(shown, MapPart(shown, piece, uv), GetColor());
}

void Image::AddSector(UiMesh& mesh, const Rect& area, const Rect& uv) const {
    const auto add = [&](Vec2 fraction) {
        return mesh.AddVertex(area.Min + area.Size * fraction, GetColor(), uv.Min + uv.Size * fraction);
    };
    const auto addOnEdge = [&](float turns) {
        // Turn 0 points up. Dividing by the larger component pushes the point from the circle out
        // to the square: an eighth of a turn lands on the fraction (1, 1), the top-right corner,
        // even if the area is not square.
        const float angle = turns * 2 * Math::Pi * (_fill == FillDirection::Clockwise ? 1.0f : -1.0f);
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return add(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };

    const int center = add(Vec2(0.5f));
    int previous = addOnEdge(0);
    // A fan around the center, with a stop at each corner so that the outline follows the
    // rectangle. An amount of 0.3 gives two triangles, up to 0.125 and up to 0.3.
    for (const float corner : {0.125f, 0.375f, 0.625f, 0.875f, 1.0f}) {
        const int next = addOnEdge(std::min(corner, _fillAmount));
        mesh.AddTriangle(center, std::exchange(previous, next), next);
        if (corner >= _fillAmount)
            break;
    }
}

void RawImage::Describe(TypeBuilder<RawImage>& type) {
    type.Base<Graphic>();
    type.Field("Texture", &RawImage::_texture);
    type.Field("Uv", &RawImage::_uv);
}

void RawImage::SetTexture(const Handle<Texture>& texture) {
    // The mesh alone is marked, since no content size here depends on the texture.
    if (std::exchange(_texture, texture) != texture)
        MarkMeshDirty();
}

void RawImage::BuildMesh(UiMesh& mesh) {
    mesh.UseTexture(_texture);
    mesh.AddQuad(GetRectTransform().LocalRect(), _uv, GetColor());
}

} // namespace Engine
