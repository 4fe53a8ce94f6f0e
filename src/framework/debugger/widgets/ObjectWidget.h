#pragma once

#include "engine/scene/Object.h"
#include "framework/debugger/widgets/NestedWidgets.h"

namespace HVUtils::Debugger::Widgets {

/// Something of an object that the debugger can read.
struct Member {
    std::string Name;
    const std::type_info* Type;
    std::function<Value()> Read;
};

/// Implemented by an object that wants computed values listed after its described fields.
struct IHasProperties {
    virtual ~IHasProperties() = default;
    virtual List<Member> Properties() const = 0;
};

/// Lists the fields and properties of an asset or a component. A member is read only while its entry is expanded.
class ObjectWidget final : public NestedWidget<Handle<Object>> {
public:
    ObjectWidget() = default;
    explicit ObjectWidget(const Handle<Object>& value) { SetValue(value); }

    void SetValue(const Value& value) override;
    void Draw(const Rect& rect, const Style& style) override;
    void ForEachEntry(EntryVisitor visit) override;

private:
    Ref<IValueWidget> Refresh(const Member& member);

    List<Member> _members;
    Cache<std::string, Ref<IValueWidget>> _widgetsCache;
};

} // namespace HVUtils::Debugger::Widgets
