#pragma once

#include "base/Callback.h"
#include "base/FunctionRef.h"
#include "base/Handle.h"
#include "framework/utils/Option.h"

namespace HVUtils::Tags {

/// Hears of each change just after it has happened. An implementer is a `Trackable` too, and is forgotten when it goes.
template <class T>
struct ISelectionObserver {
    virtual ~ISelectionObserver() = default;
    virtual void OnItemAddedToSelector(const Handle<T>& item) = 0;
    virtual void OnItemRemovedFromSelector(const Handle<T>& item) = 0;
};

/// A live query over scene objects, or over components of type `T`. Its queries never yield a destroyed item, and its
/// subscriptions end with it.
template <class T>
class ISelector : public Trackable {
public:
    using Item = Handle<T>;
    using Observer = Handle<ISelectionObserver<T>>;
    using Predicate = FunctionRef<bool(const Item&)>;
    using Action = FunctionRef<void(const Item&)>;

    /// Empty when nothing is selected.
    Item TryGetFirst() const {
        return TryGetFirstWhere([](const Item&) { return true; });
    }

    /// The first `Option` with a value that `selector` gives for an item.
    template <class Selector>
    auto TrySelectFirstWhere(const Selector& selector) const {
        std::invoke_result_t<Selector, Item> result;
        TryGetFirstWhere([&](const Item& item) { return (result = selector(item)).has_value(); });
        return result;
    }

    /// `predicate` must not change the selection.
    virtual Item TryGetFirstWhere(Predicate predicate) const = 0;

    /// `fn` may change the selection.
    virtual void ApplyForEach(Action fn) const = 0;

    /// Replaces the one observer. Nothing is reported about the items already selected.
    virtual void SetSelectionObserver(Observer observer) { _observer = observer; }
    virtual void UnsetSelectionObserver() { _observer = nullptr; }

protected:
    void ReportAdded(const Item& item) const {
        if (_observer && item)
            _observer->OnItemAddedToSelector(item);
    }

    void ReportRemoved(const Item& item) const {
        if (_observer && item)
            _observer->OnItemRemovedFromSelector(item);
    }

private:
    Observer _observer;
};

/// An observer made of two callbacks.
template <class T>
class ObserverHandler final : public Trackable, public ISelectionObserver<T> {
public:
    ObserverHandler(Callback<Handle<T>> itemAdded, Callback<Handle<T>> itemRemoved)
        : _itemAdded(std::move(itemAdded)), _itemRemoved(std::move(itemRemoved)) {}

    void OnItemAddedToSelector(const Handle<T>& item) override { _itemAdded(item); }
    void OnItemRemovedFromSelector(const Handle<T>& item) override { _itemRemoved(item); }

private:
    Callback<Handle<T>> _itemAdded;
    Callback<Handle<T>> _itemRemoved;
};

} // namespace HVUtils::Tags
