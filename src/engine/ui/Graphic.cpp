/*
 * Draws a graphic from a kept mesh, which is rebuilt only when `_builtFor` no longer matches the
 * current inputs or has been emptied by `MarkMeshDirty`. Tint, inherited alpha, material and clip
 * go along with each draw instead, so changing them costs no rebuild. `MarkContentDirty` is for
 * changes that may also alter the size in a layout.
 */
#include "engine/ui/Graphic.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/render/Atlas.h"
#include "engine/render/Material.h"

namespace Engine {

namespace {

float ResolutionStep(float zoom) {
    // 0.5 stays 0.5, 1.2 gives 1, 1.3 gives 2, 2.4 gives 3, and anything above 3 gives 4.
    return zoom < 0.55f ? 0.5f : zoom < 1.3f ? 1 : std::min(std::ceil(zoom), 4.0f);
}

} // namespace

void Graphic::Describe(TypeBuilder<Graphic>& type) {
    type.Field("Color", &Graphic::_color);
    type.Field("Material", &Graphic::_material);
    type.Field("RaycastTarget", &Graphic::_raycastTarget);
}

void Graphic::SetColor(Color color) {
    if (std::exchange(_color, color) != color)
        MarkMeshDirty();
}

void Graphic::MarkContentDirty() {
    MarkMeshDirty();
    if (IsActiveAndEnabled())
        GetRectTransform().MarkLayoutDirty();
}

std::array<Vec2, 4> Graphic::PaintedScreenCorners() {
    const Rect area = PaintedArea();
    const RectTransform& rect = GetRectTransform();
    const auto onScreen = [&](Vec2 point) { return Vec2(rect.TransformPoint(Vec3(point, 0))); };
    return {onScreen(area.Min), onScreen({area.Min.x, area.Max().y}), onScreen(area.Max()),
            onScreen({area.Max().x, area.Min.y})};
}

Rect Graphic::PaintedScreenArea() {
    const auto [a, b, c, d] = PaintedScreenCorners();
    // A turned rectangle can have any of its corners outermost, so all four are compared.
    return Rect::FromMinMax(glm::min(glm::min(a, b), glm::min(c, d)), glm::max(glm::max(a, b), glm::max(c, d)));
}

void Graphic::Draw(DrawList& list, float canvasScale, float alpha, const std::optional<Rect>& clip) {
    const RectTransform& rect = GetRectTransform();
    const Mat4& toScreen = rect.LocalToWorld();
    // The lengths of the first two columns are the scales along x and y, whatever the rotation.
    // The larger one decides, so that a stretched graphic is not built too coarse.
    const float scale = std::max(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1])));
    if (_color.a <= 0 || scale <= 0)
        return;

    // Set before the build, since `BuildMesh` may read it through `PixelsPerUnit`. Dividing by the
    // canvas scale leaves the object's own zoom: at a canvas scale of 0.5, a scale of 0.55 is a
    // zoom of 1.1, which steps to 1 and gives 0.5.
    _pixelsPerUnit = canvasScale * ResolutionStep(scale / canvasScale);
    if (const BuildInputs inputs{rect.LocalRect(), _pixelsPerUnit, Atlas::Shared().Generation()}; _builtFor != inputs) {
        // Recorded before the build, so that a `MarkMeshDirty` during it still leads to another
        // one.
        _builtFor = inputs;
        _mesh.Clear();
        BuildMesh(_mesh);
    }
    _mesh.Draw(list, {toScreen, _tint.WithAlpha(_tint.a * alpha), _material, clip});
}

} // namespace Engine
