#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/UiMesh.h"

namespace Engine {

/// Something that a canvas draws, one for each object. Its mesh is kept until it is marked dirty, or until its
/// rectangle or its size on the screen changes.
class Graphic : public UiPart<Graphic, &UiParts::Graphic> {
public:
    static void Describe(TypeBuilder<Graphic>& type);

    Color GetColor() const { return _color; }
    void SetColor(Color color);

    /// Multiplies all its colours without touching the mesh: how a control shows its state.
    void SetTint(Color tint) { _tint = tint; }

    const Handle<Material>& GetMaterial() const { return _material; }
    void SetMaterial(const Handle<Material>& material) { _material = material; }

    bool IsRaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool isTarget) { _raycastTarget = isTarget; }

    void MarkMeshDirty() { _builtFor.reset(); }

    /// The size that it would like in a layout.
    virtual float ContentWidth() { return 0; }
    virtual float ContentHeight(float /*width*/) { return 0; }

    /// The part of its rectangle that it paints, in the rectangle's space: for a label, where its letters stand.
    virtual Rect PaintedArea() { return GetRectTransform().LocalRect(); }
    /// The same in screen pixels: bottom-left, top-left, top-right, bottom-right.
    std::array<Vec2, 4> PaintedScreenCorners();
    /// The box around them.
    Rect PaintedScreenArea();

    /// For the canvas.
    void Draw(DrawList& list, float canvasScale, float alpha, const std::optional<Rect>& clip);

    void OnFieldsChanged() override { MarkContentDirty(); }

protected:
    /// Fills an empty mesh, in the space of the rectangle. The colour is for the graphic to apply.
    virtual void BuildMesh(UiMesh& mesh) = 0;

    /// The mesh and the size in a layout are both out of date.
    void MarkContentDirty();

    /// The resolution to build for. It moves in steps, so that a bouncing button is not rebuilt.
    float PixelsPerUnit() const { return _pixelsPerUnit; }

private:
    struct BuildInputs {
        Rect Area;
        float PixelsPerUnit = 0;
        int AtlasGeneration = 0;

        bool operator==(const BuildInputs&) const = default;
    };

    Color _color;
    Color _tint;
    Handle<Material> _material;
    bool _raycastTarget = true;

    UiMesh _mesh;
    float _pixelsPerUnit = 1;
    std::optional<BuildInputs> _builtFor;
};

} // namespace Engine
