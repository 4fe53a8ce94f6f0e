/*
 * Keeps a live set difference of two selectors. The constructor subscribes to both sources and
 * copies what they select; after that, queries are answered from the cached result and the sources
 * are not asked again. Each notification first updates the copy of its own source, then adds or
 * drops the item in the result, and only a real change of the result is reported onwards.
 */
#pragma once

#include "base/List.h"
#include "framework/tags/ISelector.h"

#include <unordered_set>

namespace HVUtils::Tags {

/// The items of one selector that are not items of another. It observes both for as long as it lives.
template <class T>
class AllExceptSelector final : public ISelector<T> {
public:
    // Takes the single observer slot of both selectors, so neither can serve another observer at
    // the same time. The initial fill reports nothing.
    AllExceptSelector(Ref<ISelector<T>> allSelector, Ref<ISelector<T>> exceptSelector)
        : _allSelector(std::move(allSelector)), _exceptSelector(std::move(exceptSelector)) {
        _allSelector->SetSelectionObserver(_allObserver);
        _exceptSelector->SetSelectionObserver(_exceptObserver);
        Rebuild();
    }

    Handle<T> TryGetFirstWhere(typename ISelector<T>::Predicate predicate) const override {
        for (int i = 0; i < _itemsAfterFilter.Count(); ++i)
            if (const Handle<T> item = _itemsAfterFilter[i]; item && predicate(item))
                return item;
        return nullptr;
    }

    void ApplyForEach(typename ISelector<T>::Action fn) const override {
        // Walks a copy, because fn may change the selection and thereby this list. The check comes
        // right before the call, as an earlier fn may have destroyed the item.
        for (const Handle<T>& item : List(_itemsAfterFilter))
            if (item)
                fn(item);
    }

private:
    void Rebuild() {
        _allSelector->ApplyForEach([this](const Handle<T>& item) { _allItems.push_back(item); });
        _exceptSelector->ApplyForEach([this](const Handle<T>& item) { _exceptItems.insert(item); });
        _itemsAfterFilter = _allItems;
        _itemsAfterFilter.RemoveAll([this](const Handle<T>& item) { return _exceptItems.contains(item); });
    }

    void OnItemAddedToAllSelector(const Handle<T>& item) {
        if (_allItems.Contains(item))
            return;
        _allItems.push_back(item);
        // An excluded item is still remembered in _allItems, so that it can appear once the
        // exclusion ends.
        if (!_exceptItems.contains(item))
            Include(item);
    }

    void OnItemRemovedFromAllSelector(const Handle<T>& item) {
        if (_allItems.Remove(item))
            Exclude(item);
    }

    // The item may be unknown to the first selector. It is noted all the same, and Exclude then
    // finds nothing to remove or report.
    void OnItemAddedToExceptSelector(const Handle<T>& item) {
        if (_exceptItems.insert(item).second)
            Exclude(item);
    }

    void OnItemRemovedFromExceptSelector(const Handle<T>& item) {
        // The item returns at the end, not in its old place: with a, b, c selected, excluding b
        // and releasing it again leaves a, c, b.
        if (_exceptItems.erase(item) > 0 && _allItems.Contains(item))
            Include(item);
    }

    void Include(const Handle<T>& item) {
        _itemsAfterFilter.push_back(item);
        this->ReportAdded(item);
    }

    void Exclude(const Handle<T>& item) {
        // The list changes before the report, so an observer that queries this selector sees the
        // new state.
        if (_itemsAfterFilter.Remove(item))
            this->ReportRemoved(item);
    }

    Ref<ISelector<T>> _allSelector;
    Ref<ISelector<T>> _exceptSelector;
    List<Handle<T>> _allItems;
    std::unordered_set<Handle<T>> _exceptItems;
    List<Handle<T>> _itemsAfterFilter;
    ObserverHandler<T> _allObserver{{this, &AllExceptSelector::OnItemAddedToAllSelector},
                                    {this, &AllExceptSelector::OnItemRemovedFromAllSelector}};
    ObserverHandler<T> _exceptObserver{{this, &AllExceptSelector::OnItemAddedToExceptSelector},
                                       {this, &AllExceptSelector::OnItemRemovedFromExceptSelector}};
};

} // namespace HVUtils::Tags
