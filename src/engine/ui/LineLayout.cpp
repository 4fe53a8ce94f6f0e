/*
 * Lays items along one axis, as a row or a column. Measuring and placing share `_sizes`, which
 * holds one entry per item in the same order: ChooseWidths refills it, then ChooseHeights
 * completes it. ShareRoom adjusts the sizes along the line, and Extent sums them up.
 */
#include "engine/ui/LineLayout.h"

#include "engine/assets/TypeBuilder.h"

namespace Engine {

namespace {

float MinSizeOf(const RectTransform& item, int axis) {
    return item.Parts().Element ? item.Parts().Element->MinSize()[axis] : 0;
}

} // namespace

void LineLayout::Describe(TypeBuilder<LineLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("Spacing", &LineLayout::_spacing);
    type.Field("Equal", &LineLayout::_equal);
}

void LineLayout::SetSpacing(float spacing) {
    _spacing = spacing;
    OnFieldsChanged();
}

float LineLayout::MeasureWidth(Items items) {
    _sizes.clear();
    // Heights stay 0, as only the widths are read here.
    for (const RectTransform* item : items)
        _sizes.emplace_back(PreferredWidth(*item), 0);
    return Extent(0);
}

float LineLayout::MeasureHeight(Items items, float width) {
    ChooseWidths(items, width);
    // Without a height, nothing stretches or shares room, and each item reports its natural height
    // for its chosen width.
    ChooseHeights(items, std::nullopt);
    return Extent(1);
}

void LineLayout::PlaceItems(Items items, const Rect& box, Alignment alignment) {
    ChooseWidths(items, box.Size.x);
    ChooseHeights(items, box.Size.y);

    const Rect line = alignment.Place({Extent(0), Extent(1)}, box);
    float offset = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        Rect place = alignment.Place(_sizes[i], box);
        // Across the line each item is aligned by itself, and along it this replaces the position.
        // Columns run down from the top: with a top of 100 and spacing of 10, items 30 and 20 tall
        // start at 70 and 40.
        place.Min[_axis] = _axis == 0 ? line.Min.x + offset : line.Max().y - offset - place.Size.y;
        items[i]->Place(place);
        offset += place.Size[_axis] + _spacing;
    }
}

void LineLayout::ChooseWidths(Items items, float width) {
    _sizes.clear();
    // In a column, an item without a width of its own takes the full width. In a row, ShareRoom
    // may still change the preferred one.
    for (const RectTransform* item : items)
        _sizes.emplace_back(_axis == 1 && IsSizedByLayout(*item, 0) ? width : PreferredWidth(*item), 0);
    if (_axis == 0)
        ShareRoom(items, width);
}

void LineLayout::ChooseHeights(Items items, std::optional<float> height) {
    for (size_t i = 0; i < items.size(); ++i) {
        const bool stretches = height && _axis == 0 && IsSizedByLayout(*items[i], 1);
        _sizes[i].y = stretches ? *height : PreferredHeight(*items[i], _sizes[i].x);
    }
    if (height && _axis == 1)
        ShareRoom(items, *height);
}

void LineLayout::ShareRoom(Items items, float room) {
    float totalFlex = 0;
    float yielding = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        totalFlex += FlexOf(*items[i]);
        // Flexible items start from their least size instead of their content, so that only their
        // shares divide the spare room.
        if (FlexOf(*items[i]) > 0)
            _sizes[i][_axis] = MinSizeOf(*items[i], _axis);
        else if (_axis == 0 && IsSizedByLayout(*items[i], 0))
            yielding += _sizes[i].x - MinSizeOf(*items[i], 0);
    }

    // With 400 of room, a fixed 100 and flexes of 1 and 2, the spare 300 is split into 100 and
    // 200. If widths of 120 and 80 must fit in 150, each yields a quarter and ends at 90 and 60.
    // The cap of 1 stops them at their least size. Columns never squeeze, as `yielding` stays 0
    // there.
    const float spare = room - Extent(_axis);
    for (size_t i = 0; i < items.size(); ++i) {
        if (spare > 0 && totalFlex > 0)
            _sizes[i][_axis] += spare * FlexOf(*items[i]) / totalFlex;
        else if (spare < 0 && yielding > 0 && IsSizedByLayout(*items[i], 0))
            _sizes[i].x -= (_sizes[i].x - MinSizeOf(*items[i], 0)) * std::min(-spare / yielding, 1.0f);
    }
}

float LineLayout::FlexOf(const RectTransform& item) const {
    return _equal ? 1 : item.Parts().Element ? item.Parts().Element->Flex() : 0;
}

float LineLayout::Extent(int axis) const {
    // Starting at minus one spacing cancels the one added after the last item: 30 and 20 with
    // spacing 10 make 60. An empty line stays at 0.
    float extent = axis == _axis && !_sizes.empty() ? -_spacing : 0;
    for (const Vec2& size : _sizes)
        extent = axis == _axis ? extent + size[axis] + _spacing : std::max(extent, size[axis]);
    return extent;
}

} // namespace Engine
