/*
 * Passes up to three rectangles to a material each frame and draws a labelled box over each one.
 * Both passes walk the same table, which also registers the fields, so the names in data, shader
 * and labels stay in step.
 */
#include "toolkit/widgets/UIFaderHighlight.h"

#include "engine/Core.h"
#include "engine/render/Gui.h"
#include "engine/render/Material.h"

using namespace Engine;

namespace {

// Each row ties a member to its field name and shader property. Another rectangle needs a member
// and a row here.
constexpr struct {
    Handle<RectTransform> UIFaderHighlight::*Field;
    const char* Name;
    PropertyId Property;
} Highlights[] = {
    {&UIFaderHighlight::Rect1, "Rect1", "_Rect1"},
    {&UIFaderHighlight::Rect2, "Rect2", "_Rect2"},
    {&UIFaderHighlight::Rect3, "Rect3", "_Rect3"},
};

} // namespace

void UIFaderHighlight::Describe(TypeBuilder<UIFaderHighlight>& type) {
    type.Field("Material", &UIFaderHighlight::Material);
    for (const auto& highlight : Highlights)
        type.Field(highlight.Name, highlight.Field);
}

void UIFaderHighlight::Update() {
    if (!Material)
        return;
    Material->SetFloat("_BaseAlpha", 0.7f);
    // The vector holds the centre, then half the size: x 100 to 300 and y 50 to 150 give (200,
    // 100, 100, 50).
    for (const auto& highlight : Highlights)
        if (const auto& rect = this->*highlight.Field)
            Material->SetVector(highlight.Property, Vec4(rect->WorldRect().Center(), rect->WorldRect().Size / 2.0f));
}

void UIFaderHighlight::OnGui() {
    for (const auto& highlight : Highlights) {
        if (const auto& rect = this->*highlight.Field) {
            const Rect area = rect->WorldRect();
            // The box starts at the left edge and the largest y. At a GUI scale of 2, 200 pixels
            // become 100 units.
            const Rect box{Gui::FromScreen({area.Min.x, area.Max().y}), area.Size / Gui::Scale()};
            Gui::Label(box, highlight.Name, {.Background = Color::Black.WithAlpha(0.4f)});
        }
    }
}
