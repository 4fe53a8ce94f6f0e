#pragma once

#include "base/Enum.h"
#include "engine/ui/Graphic.h"

namespace Engine {

class Sprite;

/// The way in which a partly filled image grows. The two round ones start at the top.
NAMED_ENUM(FillDirection, Right, Left, Up, Down, Clockwise, CounterClockwise);

/// A sprite, nine-sliced if it has a border; without one, a plain rectangle.
class Image final : public Graphic {
public:
    static void Describe(TypeBuilder<Image>& type);

    const Handle<Sprite>& GetSprite() const { return _sprite; }
    void SetSprite(const Handle<Sprite>& sprite);

    /// From 0 to 1.
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount);

    float ContentWidth() override;
    float ContentHeight(float width) override;
    Rect PaintedArea() override;

private:
    void BuildMesh(UiMesh& mesh) override;
    void BuildWhole(UiMesh& mesh, const Rect& area) const;
    void BuildSliced(UiMesh& mesh, const Rect& area) const;
    void BuildTiled(UiMesh& mesh, const Rect& area) const;
    void AddFilledPart(UiMesh& mesh, const Rect& area, const Rect& piece, const Rect& uv) const;
    void AddSector(UiMesh& mesh, const Rect& area, const Rect& uv) const;
    bool FillsRound() const { return _fill >= FillDirection::Clockwise; }

    Handle<Sprite> _sprite;
    bool _keepAspect = false;
    bool _tiled = false;
    /// Scales the border of a sliced sprite, and the tiles of a tiled one.
    float _borderScale = 1;
    FillDirection _fill = FillDirection::Right;
    float _fillAmount = 1;
};

/// A texture as it is, such as the picture of a camera.
class RawImage final : public Graphic {
public:
    static void Describe(TypeBuilder<RawImage>& type);

    const Handle<Texture>& GetTexture() const { return _texture; }
    void SetTexture(const Handle<Texture>& texture);

private:
    void BuildMesh(UiMesh& mesh) override;

    Handle<Texture> _texture;
    Rect _uv = WholeTexture;
};

} // namespace Engine
