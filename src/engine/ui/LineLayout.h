#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

/// Items one after another. Across the line, an item without a size of its own is stretched.
class LineLayout : public LayoutGroup {
public:
    static void Describe(TypeBuilder<LineLayout>& type);

    void SetSpacing(float spacing);

protected:
    explicit LineLayout(int axis) : _axis(axis) {}

private:
    float MeasureWidth(Items items) override;
    float MeasureHeight(Items items, float width) override;
    void PlaceItems(Items items, const Rect& box, Alignment alignment) override;

    void ChooseWidths(Items items, float width);
    void ChooseHeights(Items items, std::optional<float> height);
    void ShareRoom(Items items, float room);
    float FlexOf(const RectTransform& item) const;
    float Extent(int axis) const;

    int _axis;
    float _spacing = 0;
    /// Every item gets the same share of the line.
    bool _equal = false;
    std::vector<Vec2> _sizes;
};

/// Left to right. When the row is too narrow, the items without a width of their own give way.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0) {}
};

/// Top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1) {}
};

} // namespace Engine
