/*
 * Works out how large rectangles want to be and hands children to their layout group. Measuring
 * recurses: a preferred size may come from a nested group, which measures its own children in
 * turn. LayoutGroup gathers the children and handles the padding, while derived classes measure
 * and place. Widths are settled before heights throughout, because the height of wrapped content
 * depends on its width.
 */
#include "engine/ui/Layout.h"

#include "engine/assets/TypeBuilder.h"
#include "engine/ui/Graphic.h"

namespace Engine {

namespace {

bool IsFitted(const RectTransform& rect, int axis) {
    return rect.Parts().Fitter && rect.Parts().Fitter->Fits(axis);
}

template <class MeasureContent>
float PreferredSize(const RectTransform& rect, int axis, MeasureContent measure) {
    const float requested = rect.RequestedSize()[axis];
    // On a fitted axis the requested size is passed over and the content measured, so that the
    // rectangle can follow its content. The least size applies either way: a request of 50 with a
    // least size of 100 gives 100.
    const float size = requested > 0 && !IsFitted(rect, axis) ? requested : measure(rect.Parts());
    return rect.Parts().Element ? std::max(size, rect.Parts().Element->MinSize()[axis]) : size;
}

} // namespace

bool IsSizedByLayout(const RectTransform& rect, int axis) {
    // A fitted axis is measured by its content, yet a layout may not stretch or squeeze it.
    return rect.RequestedSize()[axis] <= 0 && !IsFitted(rect, axis);
}

float PreferredWidth(const RectTransform& rect) {
    return PreferredSize(rect, 0, [](const UiParts& parts) {
        // A layout group goes before a graphic, so a background image does not decide the size of
        // a panel with children.
        return parts.Layout ? parts.Layout->ContentWidth() : parts.Graphic ? parts.Graphic->ContentWidth() : 0;
    });
}

float PreferredHeight(const RectTransform& rect, float width) {
    return PreferredSize(rect, 1, [width](const UiParts& parts) {
        if (parts.Layout)
            return parts.Layout->ContentHeight(width);
        return parts.Graphic ? parts.Graphic->ContentHeight(width) : 0;
    });
}

void LayoutGroup::Describe(TypeBuilder<LayoutGroup>& type) {
    type.Field("Padding", &LayoutGroup::_padding);
    type.Field("Align", &LayoutGroup::_alignment);
}

void LayoutGroup::SetPadding(const Insets& padding) {
    _padding = padding;
    OnFieldsChanged();
}

void LayoutGroup::SetAlignment(Alignment alignment) {
    _alignment = alignment;
    OnFieldsChanged();
}

float LayoutGroup::ContentWidth() {
    return MeasureWidth(GatherItems()) + _padding.Total().x;
}

float LayoutGroup::ContentHeight(float width) {
    // The width includes the padding: 300 with 10 on either side leaves 280 for the items.
    return MeasureHeight(GatherItems(), width - _padding.Total().x) + _padding.Total().y;
}

void LayoutGroup::Arrange() {
    PlaceItems(GatherItems(), _padding.Shrink(GetRectTransform().LocalRect()), _alignment);
}

// The returned span points into `_items` and holds only until the next call on this group. Nested
// groups have lists of their own, so measuring them in between does no harm.
LayoutGroup::Items LayoutGroup::GatherItems() {
    _items.clear();
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        RectTransform* child = RectTransform::From(GetTransform().GetChild(i));
        if (!child || !child->GetGameObject().IsActiveSelf())
            continue;
        // An ignored child is given no place, which releases it from one it may have had.
        if (child->Parts().Element && child->Parts().Element->IsIgnored())
            child->Place(std::nullopt);
        else
            _items.push_back(child);
    }
    return _items;
}

void LayoutGroup::OnFieldsChanged() {
    if (IsActiveAndEnabled())
        GetRectTransform().MarkLayoutDirty();
}

void LayoutGroup::OnDisable() {
    UiPart::OnDisable();
    // Only when the group alone is switched off are the children released. If the whole object
    // goes inactive, they keep their places.
    if (GetGameObject().IsActiveInHierarchy())
        for (RectTransform* item : GatherItems())
            item->Place(std::nullopt);
}

void LayoutElement::Describe(TypeBuilder<LayoutElement>& type) {
    type.Field("Flex", &LayoutElement::_flex);
    type.Field("MinSize", &LayoutElement::_minSize);
    type.Field("Ignore", &LayoutElement::_ignore);
}

void LayoutElement::OnFieldsChanged() {
    if (IsActiveAndEnabled())
        GetRectTransform().MarkLayoutDirty();
}

void ContentFitter::Describe(TypeBuilder<ContentFitter>& type) {
    type.Field("Width", &ContentFitter::_width);
    type.Field("Height", &ContentFitter::_height);
}

void ContentFitter::Fit() {
    RectTransform& rect = GetRectTransform();
    // The width comes first, since the height below is measured for the width that results.
    if (_width)
        rect.SetSizeOnAxis(0, PreferredWidth(rect));
    if (_height)
        rect.SetSizeOnAxis(1, PreferredHeight(rect, rect.Size().x));
}

} // namespace Engine
