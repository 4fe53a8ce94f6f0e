#pragma once

#include "engine/ui/RectTransform.h"

namespace Engine {

/// The size that a rectangle asks of a layout: the one it was given or, where that is 0, that of what it contains.
float PreferredWidth(const RectTransform& rect);
float PreferredHeight(const RectTransform& rect, float width);

/// Places the active children of its object.
class LayoutGroup : public UiPart<LayoutGroup, &UiParts::Layout> {
public:
    static void Describe(TypeBuilder<LayoutGroup>& type);

    void SetPadding(const Insets& padding);
    void SetAlignment(Alignment alignment);

    float ContentWidth();
    float ContentHeight(float width);
    void Arrange();

    void OnFieldsChanged() override;

protected:
    using Items = std::span<RectTransform* const>;

    virtual float MeasureWidth(Items items) = 0;
    virtual float MeasureHeight(Items items, float width) = 0;
    virtual void PlaceItems(Items items, const Rect& box, Alignment alignment) = 0;

    void OnDisable() override;

private:
    Items GatherItems();

    Insets _padding;
    Alignment _alignment = Alignment::TopLeft;
    std::vector<RectTransform*> _items;
};

/// How a layout group treats this child.
class LayoutElement final : public UiPart<LayoutElement, &UiParts::Element> {
public:
    static void Describe(TypeBuilder<LayoutElement>& type);

    /// Above 0, its share of the room that the other items of a row or column leave.
    float Flex() const { return _flex; }
    Vec2 MinSize() const { return _minSize; }
    /// The group leaves it to its own anchors.
    bool IsIgnored() const { return _ignore; }

    void OnFieldsChanged() override;

private:
    float _flex = 0;
    Vec2 _minSize{};
    bool _ignore = false;
};

/// Makes its rectangle as wide or as tall as its layout group or its graphic needs.
class ContentFitter final : public UiPart<ContentFitter, &UiParts::Fitter> {
public:
    static void Describe(TypeBuilder<ContentFitter>& type);

    bool Fits(int axis) const { return axis == 0 ? _width : _height; }
    void Fit();

private:
    bool _width = false;
    bool _height = false;
};

/// Whether the size on an axis is the layout's to choose.
bool IsSizedByLayout(const RectTransform& rect, int axis);

} // namespace Engine
