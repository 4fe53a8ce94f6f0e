#pragma once

#include "engine/ui/Layout.h"

namespace Engine {

/// Cells of one size, filled in lines from the top-left corner.
struct Grid {
    Vec2 Cell{100};
    Vec2 Spacing{};
    /// The axis along which a line runs: 0 fills row after row, 1 column after column.
    int LineAxis = 0;
    /// Cells in each line; 0 for as many as fit.
    int LineLength = 0;
    /// The cells widen along a line of a given length until it fills the room.
    bool Stretches = false;

    int CellsPerLine(float room) const;
    /// The size of `count` cells in lines of `perLine`.
    Vec2 Extent(int count, int perLine) const;
    Rect CellAt(int index, int perLine, const Rect& extent) const;
    /// The grid whose cells fill `room` along the lines, when it stretches.
    Grid FittedTo(float room) const;
};

class GridLayout final : public LayoutGroup {
public:
    static void Describe(TypeBuilder<GridLayout>& type);

    void SetCellSize(Vec2 size);
    void SetSpacing(Vec2 spacing);
    void SetColumnsFirst(bool columnsFirst);

private:
    float MeasureWidth(Items items) override;
    float MeasureHeight(Items items, float width) override;
    void PlaceItems(Items items, const Rect& box, Alignment alignment) override;

    Grid GetGrid() const;

    Vec2 _cell{100};
    Vec2 _spacing{};
    int _columns = 0;
    /// Giving a number of rows also fills the columns first.
    int _rows = 0;
    bool _columnsFirst = false;
    /// With a number of columns or rows, the cells widen to fill the room along them: a wide screen gets wider cells
    /// rather than wider margins.
    bool _stretch = false;
};

} // namespace Engine
