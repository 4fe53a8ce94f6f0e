#pragma once

#include "base/FunctionRef.h"
#include "base/Geometry.h"
#include "base/Value.h"

namespace HVUtils::Debugger {
struct Style;
}

namespace HVUtils::Debugger::Widgets {

/// What a menu entry shows beside its header.
struct IWidget : Polymorphic {
    virtual Vec2 GetSize(const Style& style) const = 0;

    /// Its height in a window that is too narrow for its own width.
    virtual float GetHeightAt(float /*width*/, const Style& style) const { return GetSize(style).y; }

    virtual void Draw(const Rect& rect, const Style& style) = 0;
};

struct IValueWidget : IWidget {
    virtual void SetValue(const Value& value) = 0;
};

struct IActionWidget {
    virtual ~IActionWidget() = default;
    virtual void DoAction() = 0;
};

/// A widget with entries of its own, which the menu draws below it.
struct INestedWidget {
    /// An entry's name and its widget, which may be empty.
    using EntryVisitor = FunctionRef<void(const std::string&, const Ref<IWidget>&)>;

    virtual ~INestedWidget() = default;
    virtual void ForEachEntry(EntryVisitor visit) = 0;
    virtual bool GetExpanded(int index) = 0;
    virtual void SetExpanded(int index, bool value) = 0;
};

} // namespace HVUtils::Debugger::Widgets
