#pragma once

#include "engine/ui/GridLayout.h"

namespace Engine {

class ScrollView;

/// Lends a recycling list its item objects.
struct IItemSource {
    virtual ~IItemSource() = default;
    virtual Handle<GameObject> GetObject(int index) = 0;
    virtual void ReturnObject(const Handle<Transform>& item) = 0;
};

/// Makes an item object show the entry of an index.
struct IDataSource {
    virtual ~IDataSource() = default;
    virtual void ProvideData(const Handle<Transform>& item, int index) = 0;
};

/// Fills the content of the scroll view on its object with a grid of any length, of which only the cells in view exist.
class RecyclingList final : public UiComponent {
public:
    static void Describe(TypeBuilder<RecyclingList>& type);

    void SetSources(const Handle<IItemSource>& items, const Handle<IDataSource>& data);

    void SetTotalCount(int count) { _totalCount = std::max(count, 0); }

    /// Hands back every item, scrolls to the start and asks for the items in view.
    void RefillCells();

    void Validate(DataCheck& check) override;

private:
    struct Shown {
        int Index = 0;
        Handle<RectTransform> Item;
    };

    void Awake() override;
    void LateUpdate() override { ShowCellsInView(); }

    void ShowCellsInView();
    void ReturnOutside(int begin, int end);
    void Borrow(int index);

    Vec2 _cell{100};
    Vec2 _spacing{};
    Insets _padding;
    /// Cells across the direction of scrolling; 0 for as many as fit.
    int _columns = 0;

    Handle<ScrollView> _view;
    Handle<IItemSource> _itemSource;
    Handle<IDataSource> _dataSource;
    int _totalCount = 0;
    std::vector<Shown> _shown;
};

} // namespace Engine
