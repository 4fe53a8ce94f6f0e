/*
 * Presents the entries of a shared map or list as named child widgets. The base class holds the
 * subject and records by index which entries are expanded, while the derived classes walk the
 * subject and pass each entry to the visitor. Widgets are looked up by map key or list index, and
 * their text is set again on each walk, so they follow changes in the container.
 */
#pragma once

#include "base/Log.h"
#include "base/OrderedMap.h"
#include "framework/debugger/Cache.h"
#include "framework/debugger/widgets/ValueWidgets.h"

namespace HVUtils::Debugger::Widgets {

/// Base of the widgets that list the parts of one shared object. `TSubject` is a `Ref` or a `Handle`.
template <class TSubject>
class NestedWidget : public IValueWidget, public INestedWidget {
public:
    /// Throws for an absent value or one of another type. A different object collapses every entry.
    void SetValue(const Value& value) override {
        const auto subject = value.Get<TSubject>();
        if (!subject)
            throw ArgumentError("A nested widget needs an object to show");
        // Setting the same object again must not reach the clear below, or its open entries would
        // collapse.
        if (subject == _value)
            return;
        _value = subject;
        _expanded.Clear();
    }

    Vec2 GetSize(const Style&) const override { return {0, 0}; }
    void Draw(const Rect&, const Style&) override {}
    bool GetExpanded(int index) override { return _expanded.Get(index); }
    void SetExpanded(int index, bool value) override { _expanded.Set(index, value); }

protected:
    TSubject _value;

private:
    Cache<int, bool> _expanded{false};
};

template <class T1, class T2>
class DictionaryWidget final : public NestedWidget<Ref<OrderedMap<T1, T2>>> {
public:
    DictionaryWidget() = default;
    // An empty reference throws here; only the default constructor starts without a subject.
    // `this->` is needed because the base depends on the template arguments.
    explicit DictionaryWidget(const Ref<OrderedMap<T1, T2>>& dictionary) { this->SetValue(dictionary); }

    void ForEachEntry(INestedWidget::EntryVisitor visit) override {
        if (!this->_value)
            return;
        for (const auto& [key, value] : *this->_value) {
            const Ref<IValueWidget> widget = _widgetsCache.Get(key);
            // `T2` only chooses the kind of widget. An int gets a NumericWidget, which is still
            // handed the number as text.
            widget->SetValue(ToText(value));
            visit(ToText(key), widget);
        }
    }

private:
    static Ref<IValueWidget> GetWidget(const T1&) { return GetDefaultWidget(typeid(T2)); }

    Cache<T1, Ref<IValueWidget>> _widgetsCache{&GetWidget};
};

template <class T>
class EnumerableWidget final : public NestedWidget<Ref<List<T>>> {
public:
    EnumerableWidget() = default;
    explicit EnumerableWidget(const Ref<List<T>>& items) { this->SetValue(items); }

    void ForEachEntry(INestedWidget::EntryVisitor visit) override {
        // The count is read again at each step, so a visitor that shortens the list ends the walk
        // early instead of causing a read past the end.
        for (int i = 0; this->_value && i < this->_value->Count(); ++i) {
            const Ref<IValueWidget> widget = _widgetsCache.Get(i);
            widget->SetValue(ToText(std::as_const(*this->_value)[i]));
            visit(ToText(i), widget);
        }
    }

private:
    static Ref<IValueWidget> GetWidget(const int&) {
        const Ref<IValueWidget> widget = GetDefaultWidget(typeid(T));
        Log::Info("New w={0}", widget);
        return widget;
    }

    Cache<int, Ref<IValueWidget>> _widgetsCache{&GetWidget};
};

} // namespace HVUtils::Debugger::Widgets
