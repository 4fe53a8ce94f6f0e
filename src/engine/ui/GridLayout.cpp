/*
 * Arranges cells of one size in lines, with the same arithmetic for rows and columns. `Grid` does
 * the calculation: `LineAxis` picks the component along a line and `1 - LineAxis` the one across.
 * `GridLayout` makes a `Grid` from its fields whenever it is asked to measure or to place, so
 * there is no second copy to keep up to date.
 */
#include "engine/ui/GridLayout.h"

#include "engine/assets/TypeBuilder.h"

namespace Engine {

int Grid::CellsPerLine(float room) const {
    if (LineLength > 0)
        return LineLength;
    // The last cell needs no spacing after it, so one spacing is added to the room: 320 with cells
    // of 100 and spacing 10 gives 330.01 / 110, so 3. The 0.01 keeps a rounding error from losing
    // a cell that just fits. At least one cell is returned, as the callers divide by it.
    return std::max(Math::FloorToInt((room + Spacing[LineAxis] + 0.01f) / (Cell + Spacing)[LineAxis]), 1);
}

Vec2 Grid::Extent(int count, int perLine) const {
    // `MeasureWidth` may pass a count of 0 as `perLine` too, so this must come before the
    // division.
    if (count <= 0)
        return {};
    Vec2 cells{};
    cells[LineAxis] = static_cast<float>(std::min(count, perLine));
    // Rounds up to whole lines: 7 cells in lines of 3 need 6 / 3 + 1 = 3, and 6 cells need 5 / 3 +
    // 1 = 2.
    cells[1 - LineAxis] = static_cast<float>((count - 1) / perLine + 1);
    return cells * (Cell + Spacing) - Spacing;
}

Rect Grid::CellAt(int index, int perLine, const Rect& extent) const {
    Vec2 cell{};
    cell[LineAxis] = static_cast<float>(index % perLine);
    cell[1 - LineAxis] = static_cast<float>(index / perLine);
    const Vec2 offset = cell * (Cell + Spacing);
    // Lines go down while y goes up. In an extent from 0 to 320, index 4 with 3 in a line is in
    // the second row and starts at 320 - 110 - 100 = 110.
    return {{extent.Min.x + offset.x, extent.Max().y - offset.y - Cell.y}, Cell};
}

Grid Grid::FittedTo(float room) const {
    Grid fitted = *this;
    if (Stretches && LineLength > 0) {
        const float wide =
            (room - Spacing[LineAxis] * static_cast<float>(LineLength - 1)) / static_cast<float>(LineLength);
        // A room of 350 for 3 cells with spacing 10 gives (350 - 20) / 3 = 110. Cells do not
        // shrink below their given size, so in a narrow room they stick out.
        fitted.Cell[LineAxis] = std::max(Cell[LineAxis], wide);
    }
    return fitted;
}

void GridLayout::Describe(TypeBuilder<GridLayout>& type) {
    type.Base<LayoutGroup>();
    type.Field("Cell", &GridLayout::_cell);
    type.Field("Spacing", &GridLayout::_spacing);
    type.Field("Columns", &GridLayout::_columns);
    type.Field("Rows", &GridLayout::_rows);
    type.Field("ColumnsFirst", &GridLayout::_columnsFirst);
    type.Field("Stretch", &GridLayout::_stretch);
}

void GridLayout::SetCellSize(Vec2 size) {
    _cell = size;
    OnFieldsChanged();
}

void GridLayout::SetSpacing(Vec2 spacing) {
    _spacing = spacing;
    OnFieldsChanged();
}

void GridLayout::SetColumnsFirst(bool columnsFirst) {
    _columnsFirst = columnsFirst;
    OnFieldsChanged();
}

Grid GridLayout::GetGrid() const {
    // A number of rows wins over a number of columns, which has no effect when columns are filled
    // first.
    return _columnsFirst || _rows > 0 ? Grid{_cell, _spacing, 1, _rows, _stretch}
                                      : Grid{_cell, _spacing, 0, _columns, _stretch};
}

float GridLayout::MeasureWidth(Items items) {
    const Grid grid = GetGrid();
    const int count = static_cast<int>(items.size());
    // Without a given length, all cells count as one line: the full row, or a single column.
    return grid.Extent(count, grid.LineLength > 0 ? grid.LineLength : count).x;
}

float GridLayout::MeasureHeight(Items items, float width) {
    const Grid grid = GetGrid();
    const int count = static_cast<int>(items.size());
    // The width limits a line only when lines are rows. Columns without a given length are
    // measured as one column of all cells.
    return grid.Extent(count, grid.LineAxis == 0 || grid.LineLength > 0 ? grid.CellsPerLine(width) : count).y;
}

void GridLayout::PlaceItems(Items items, const Rect& box, Alignment alignment) {
    // The cells are widened first, so that the extent being aligned already has their final size.
    const Grid grid = GetGrid().FittedTo(box.Size[GetGrid().LineAxis]);
    const int perLine = grid.CellsPerLine(box.Size[grid.LineAxis]);
    const Rect extent = alignment.Place(grid.Extent(static_cast<int>(items.size()), perLine), box);
    for (int index = 0; RectTransform * item : items)
        item->Place(grid.CellAt(index++, perLine, extent));
}

} // namespace Engine
