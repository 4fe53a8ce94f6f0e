#include "engine/ui/RecyclingList.h"

#include "base/Quote.h"
#include "engine/Core.h"
#include "engine/ui/ScrollView.h"

namespace Engine {

void RecyclingList::Describe(TypeBuilder<RecyclingList>& type) {
    type.Field("Cell", &RecyclingList::_cell).Required();
    type.Field("Spacing", &RecyclingList::_spacing);
    type.Field("Padding", &RecyclingList::_padding);
    type.Field("Columns", &RecyclingList::_columns);
}

void RecyclingList::Validate(DataCheck& check) {
    UiComponent::Validate(check);
    if (!GetComponent<ScrollView>())
        check.Error("RecyclingList needs a ScrollView on {}", Quote(Name()));
}

void RecyclingList::SetSources(const Handle<IItemSource>& items, const Handle<IDataSource>& data) {
    _itemSource = items;
    _dataSource = data;
}

void RecyclingList::Awake() {
    _view = GetComponent<ScrollView>();
    _view->Scrolled.Subscribe({this, &RecyclingList::ShowCellsInView});
}

void RecyclingList::RefillCells() {
    ReturnOutside(0, 0);
    if (_view) {
        _view->ScrollToTop();
        ShowCellsInView();
    }
}

void RecyclingList::ShowCellsInView() {
    if (!_itemSource || !_dataSource)
        return;

    const int along = _view->IsVertical() ? 1 : 0;
    const int across = 1 - along;
    const Grid grid{_cell, _spacing, across, _columns};
    RectTransform& content = _view->Content();
    content.SetAnchors(along == 1 ? Anchors{{0, 1}, {1, 1}} : Anchors{{0, 0}, {0, 1}});
    if (const Vec2 pivot = content.GetAnchors().NaturalPivot(); content.Pivot() != pivot)
        content.SetPivot(pivot);
    const int perLine = grid.CellsPerLine((content.Size() - _padding.Total())[across]);
    content.SetSizeOnAxis(along, (grid.Extent(_totalCount, perLine) + _padding.Total())[along]);

    const float start = _view->Offset()[along] - (along == 1 ? _padding.RightTop.y : _padding.LeftBottom.x);
    const auto firstOfLine = [&](float line) {
        return std::clamp(Math::Saturate<int>(double{line} * perLine), 0, _totalCount);
    };
    const float pitch = (_cell + _spacing)[along];
    const int begin = firstOfLine(std::floor(start / pitch));
    const int end = firstOfLine(std::ceil((start + _view->Viewport().Size()[along]) / pitch));

    ReturnOutside(begin, end);
    for (int index = begin; index < std::min(end, _totalCount); ++index)
        if (std::ranges::find(_shown, index, &Shown::Index) == _shown.end())
            Borrow(index);

    // Centred as if the first line were full, so that a short list starts where a long one does.
    const Rect box = _padding.Shrink(content.LocalRect());
    const Rect extent = Alignment().Place(grid.Extent(std::max(_totalCount, perLine), perLine), box);
    for (const Shown& shown : _shown)
        if (shown.Item && shown.Item->ParentRect() == &content)
            shown.Item->Place(grid.CellAt(shown.Index, perLine, extent));
}

void RecyclingList::ReturnOutside(int begin, int end) {
    for (size_t i = 0; i < _shown.size();) {
        if (const Shown shown = _shown[i]; shown.Index < begin || shown.Index >= end) {
            _shown.erase(_shown.begin() + static_cast<std::ptrdiff_t>(i));
            if (shown.Item && _itemSource)
                _itemSource->ReturnObject(shown.Item);
        } else {
            ++i;
        }
    }
}

void RecyclingList::Borrow(int index) {
    const Handle<RectTransform> item = _itemSource->GetObject(index)->GetComponent<RectTransform>();
    item->SetParent(_view->Content(), false);
    _shown.push_back({index, item});
    _dataSource->ProvideData(item, index);
}

} // namespace Engine
