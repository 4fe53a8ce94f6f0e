/*
 * Looks up fields and methods of a described type by starting at the type itself and following
 * `Base`. Field addresses come from `Locate`, so an instance pointer goes through `ToBase` at each
 * step up, and a field is located from the type that declared it.
 */
#include "engine/assets/TypeInfo.h"

#include "base/Quote.h"
#include "engine/scene/Object.h"

namespace {

// Starts at the type itself, so an entry of a derived type hides one of the same name in its base.
template <class Entry>
const Entry* FindInherited(const TypeInfo* type, std::vector<Entry> TypeInfo::*entries, std::string_view name) {
    for (; type; type = type->Base)
        for (const Entry& entry : type->*entries)
            if (entry.Name == name)
                return &entry;
    return nullptr;
}

} // namespace

FieldInfo& FieldInfo::AtMost(double most) {
    // `Size` is what would be compared with the maximum, and it is null for a bool or a string.
    if (!Kind->Size)
        throw InvalidOperationError(Format("{} is no number, so it cannot have a maximum", Quote(Name)));
    Most = most;
    return *this;
}

bool TypeInfo::Is(const TypeInfo& type) const {
    return this == &type || (Base && Base->Is(type));
}

BoundField TypeInfo::FindField(void* instance, std::string_view name) const {
    for (const FieldInfo& field : Fields)
        if (field.Name == name)
            return {&field, field.Locate(instance, field.Member)};
    return Base ? Base->FindField(ToBase(instance), name) : BoundField();
}

std::vector<BoundField> TypeInfo::BindFields(void* instance) const {
    // Base fields come first, then the type's own in the order they were described.
    std::vector<BoundField> fields = Base ? Base->BindFields(ToBase(instance)) : std::vector<BoundField>();
    for (const FieldInfo& field : Fields)
        fields.push_back({&field, field.Locate(instance, field.Member)});
    return fields;
}

void TypeInfo::CopyFields(void* to, const void* from, const CloneMap& copies) const {
    // `Locate` and `ToBase` take mutable pointers; the original is still passed to `Copy` as
    // const.
    void* original = const_cast<void*>(from);
    if (Base)
        Base->CopyFields(ToBase(to), ToBase(original), copies);
    for (const FieldInfo& field : Fields)
        field.Kind->Copy(field.Locate(to, field.Member), field.Locate(original, field.Member), copies);
}

const MethodInfo* TypeInfo::FindMethod(std::string_view name) const {
    return FindInherited(this, &TypeInfo::Methods, name);
}

BoundField FindField(Object& object, std::string_view name) {
    // The cast yields the address of the most derived object, which is what `TypeInfo::FindField`
    // requires.
    return object.Type().FindField(dynamic_cast<void*>(&object), name);
}
