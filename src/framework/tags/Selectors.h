/*
 * Builds selectors out of other selectors, as links of a chain. A query runs down to the innermost
 * selector, and each item on its way back passes through Select, which may replace it or drop it
 * by giving an empty handle. Notifications take the same way: the inner selector calls the outer
 * one, which maps the item and reports it to its own observer. Each link owns the one below it,
 * while observers are held only by handle. The scene-wide search stands at the bottom of a chain
 * and sends no notifications.
 */
#pragma once

#include "base/Log.h"
#include "engine/scene/Scene.h"
#include "framework/tags/ISelector.h"

#include <functional>

namespace HVUtils::Tags {

/// Base of a selector of `T` that is made from a selector of `TInner`, and observes it while it is observed itself.
template <class T, class TInner = T>
class DerivedSelector : public ISelector<T>, public ISelectionObserver<TInner> {
public:
    // The inner selector has room for one observer, and this call takes it. Two derived selectors
    // that are both observed therefore need an inner selector each.
    void SetSelectionObserver(Handle<ISelectionObserver<T>> observer) override {
        _inner->SetSelectionObserver(this);
        ISelector<T>::SetSelectionObserver(observer);
    }

    void UnsetSelectionObserver() override {
        _inner->UnsetSelectionObserver();
        ISelector<T>::UnsetSelectionObserver();
    }

    Handle<T> TryGetFirstWhere(typename ISelector<T>::Predicate predicate) const override {
        Handle<T> item;
        // The inner query returns the inner item, so the mapped one is kept aside as it is tested.
        // Select thus runs once per candidate.
        const auto matches = [&](const Handle<TInner>& inner) { return (item = Select(inner)) && predicate(item); };
        // After a failed search, item may still hold the last candidate that the predicate
        // refused, hence the test of the inner result.
        return _inner->TryGetFirstWhere(matches) ? item : nullptr;
    }

    void ApplyForEach(typename ISelector<T>::Action fn) const override {
        _inner->ApplyForEach([&](const Handle<TInner>& inner) {
            if (const Handle<T> item = Select(inner))
                fn(item);
        });
    }

    // Select may give an empty handle here; ReportAdded and ReportRemoved ignore it, so items that
    // are filtered out cause no notification.
    void OnItemAddedToSelector(const Handle<TInner>& inner) override { this->ReportAdded(Select(inner)); }
    void OnItemRemovedFromSelector(const Handle<TInner>& inner) override { this->ReportRemoved(Select(inner)); }

protected:
    explicit DerivedSelector(Ref<ISelector<TInner>> inner) : _inner(std::move(inner)) {}

    /// The item that an inner item stands for, if any. Asked anew at every query and notification.
    virtual Handle<T> Select(const Handle<TInner>& inner) const = 0;

private:
    Ref<ISelector<TInner>> _inner;
};

/// The first `T` of each selected scene object that has one.
template <class T>
class ComponentSelector final : public DerivedSelector<T, GameObject> {
public:
    explicit ComponentSelector(Ref<ISelector<GameObject>> gameObjectSelector)
        : DerivedSelector<T, GameObject>(std::move(gameObjectSelector)) {}

private:
    // The object can be used unchecked, since selectors neither yield nor report an empty item.
    Handle<T> Select(const Handle<GameObject>& object) const override { return object->GetComponent<T>(); }
};

// Passes an item on unchanged if the predicate holds. The predicate is stored and runs again for
// each candidate of a query and each notification, so it should be cheap and must not change the
// selection.
template <class T>
class FilterSelector final : public DerivedSelector<T> {
public:
    FilterSelector(Ref<ISelector<T>> selector, std::function<bool(const Handle<T>&)> predicate)
        : DerivedSelector<T>(std::move(selector)), _predicate(std::move(predicate)) {}

private:
    Handle<T> Select(const Handle<T>& item) const override { return _predicate(item) ? item : nullptr; }

    std::function<bool(const Handle<T>&)> _predicate;
};

/// The items of one selector and then those of another. An item of both counts twice.
template <class T>
class AndSelector final : public DerivedSelector<T> {
    using First = DerivedSelector<T>;

public:
    AndSelector(Ref<ISelector<T>> selector1, Ref<ISelector<T>> selector2)
        : First(std::move(selector1)), _selector2(std::move(selector2)) {}

    // The second selector is asked only when the first has no match, so its items always rank
    // behind.
    Handle<T> TryGetFirstWhere(typename First::Predicate predicate) const override {
        const Handle<T> item = First::TryGetFirstWhere(predicate);
        return item ? item : _selector2->TryGetFirstWhere(predicate);
    }

    void ApplyForEach(typename First::Action fn) const override {
        // With a, b in the first selector and b, c in the second, fn gets a, b, b, c. The second
        // is queried after the first walk has ended, and so reflects what fn changed until then.
        First::ApplyForEach(fn);
        _selector2->ApplyForEach(fn);
    }

    void SetSelectionObserver(typename First::Observer observer) override {
        First::SetSelectionObserver(observer);
        // Both selectors report to the same two handlers, so the observer can't tell from which
        // one an item came or went.
        _selector2->SetSelectionObserver(this);
    }

    void UnsetSelectionObserver() override {
        First::UnsetSelectionObserver();
        _selector2->UnsetSelectionObserver();
    }

private:
    // The base maps the items of both selectors through this when they notify, and nothing is to
    // be changed or dropped.
    Handle<T> Select(const Handle<T>& item) const override { return item; }

    Ref<ISelector<T>> _selector2;
};

/// Every `T` of the scene, searched for at each query. It cannot be observed.
template <class T>
class AllObjectsSelector final : public ISelector<T> {
public:
    static Ref<AllObjectsSelector> AllActive() { return Make(false); }
    static Ref<AllObjectsSelector> AllActiveAndInactive() { return Make(true); }

    Handle<T> TryGetFirstWhere(typename ISelector<T>::Predicate predicate) const override {
        for (const Handle<T>& item : Scene::FindComponents<T>(_includeInactive))
            if (item && predicate(item))
                return item;
        return nullptr;
    }

    void ApplyForEach(typename ISelector<T>::Action fn) const override {
        for (const Handle<T>& item : Scene::FindComponents<T>(_includeInactive))
            if (item)
                fn(item);
    }

    // The observer is not stored. Selectors built on top of this one still answer queries, but
    // hear of no change.
    void SetSelectionObserver(typename ISelector<T>::Observer) override {
        Log::Warning("[AllObjectsSelector] method SetSelectionObserver is not implemented");
    }

    void UnsetSelectionObserver() override {
        Log::Warning("[AllObjectsSelector] method UnsetSelectionObserver is not implemented");
    }

private:
    explicit AllObjectsSelector(bool includeInactive) : _includeInactive(includeInactive) {}

    static Ref<AllObjectsSelector> Make(bool includeInactive) {
        // The constructor is private, which std::make_shared could not call, so the object is
        // created with new.
        return Ref(std::shared_ptr<AllObjectsSelector>(new AllObjectsSelector(includeInactive)));
    }

    bool _includeInactive;
};

} // namespace HVUtils::Tags
