/*
 * Turns an object's described fields and computed properties into a list of named readers, and
 * shows these as nested entries. Setting a value builds the list; a walk then calls the readers of
 * expanded entries only, and visits the others with a null widget.
 */
#include "framework/debugger/widgets/ObjectWidget.h"

#include "engine/assets/TypeInfo.h"
#include "framework/debugger/Style.h"

namespace HVUtils::Debugger::Widgets {
namespace {

/// A field of any other type shows the type's name.
template <class... Printable>
Value ReadField(const BoundField& field) {
    // The type's name stands unless a listed type matches. The fold stops at the first match,
    // since the comma expression yields true.
    std::string text = TypeName(field.Info->Kind->Id);
    ((field.As<Printable>() && (text = ToText(*field.As<Printable>()), true)) || ...);
    return text;
}

List<Member> MembersOf(Object& object) {
    List<Member> members;
    // A dynamic_cast to void* gives the address of the complete object, whichever base the
    // reference names.
    for (const BoundField& field : object.Type().BindFields(dynamic_cast<void*>(&object))) {
        const auto read = [field] {
            return ReadField<bool, int, unsigned, std::int64_t, float, double, std::string, Color>(field);
        };
        members.push_back({std::string(field.Info->Name), &field.Info->Kind->Id, read});
    }
    if (const auto* source = dynamic_cast<const IHasProperties*>(&object))
        for (const Member& property : source->Properties())
            members.push_back({Format("get {0}", property.Name), property.Type, property.Read});
    return members;
}

} // namespace

void ObjectWidget::SetValue(const Value& value) {
    // Must come first: it throws when there is no object, and it sets the `_value` that the next
    // line dereferences.
    NestedWidget::SetValue(value);
    _members = MembersOf(*_value);
}

void ObjectWidget::Draw(const Rect& rect, const Style& style) {
    const std::string_view name = _value ? std::string_view(_value->Type().Name) : "null";
    const Vec2 size{Engine::Gui::Measure(name, style.ContentStyle).x, style.LineHeight};
    Engine::Gui::Label({rect.Min, size}, name, style.ContentStyle);
}

void ObjectWidget::ForEachEntry(EntryVisitor visit) {
    for (int i = 0; _value && i < _members.Count(); ++i)
        visit(_members[i].Name, GetExpanded(i) ? Refresh(_members[i]) : nullptr);
}

Ref<IValueWidget> ObjectWidget::Refresh(const Member& member) {
    const auto widget =
        _widgetsCache.Get(member.Name, [&](const std::string&) { return GetDefaultWidget(*member.Type); });
    try {
        widget->SetValue(member.Read());
    } catch (const std::exception& error) {
        // A reader that throws costs one warning. Its widget keeps what it held before, and the
        // walk goes on.
        Log::Warning("{}", DescribeException(error));
    }
    return widget;
}

} // namespace HVUtils::Debugger::Widgets
