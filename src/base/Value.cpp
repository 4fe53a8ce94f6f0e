/*
 * Carries out the type-independent part of `Value` through the function table of the held type. A
 * null table means the absent value, and a null entry means that the type lacks the ability, so
 * both are checked before a call.
 */
#include "base/Value.h"

Value& Value::operator=(const Value& other) {
    const Value source(other); // `other` may live inside what this value holds.
    Reset();
    CopyFrom(source);
    return *this;
}

std::optional<int> Value::EnumNumber() const {
    return _type && _type->EnumNumber ? std::optional(_type->EnumNumber(_storage)) : std::nullopt;
}

int Value::Count() const {
    if (!HoldsList())
        throw CastError(Format("Cannot use {} as a list", TypeName()));
    return _type->Count(_storage);
}

Value Value::At(int index) const {
    // `Count` throws first if this holds no list, so `Item` is there to be called below.
    if (index >= Count())
        ThrowIndexOutOfRange(index, Count());
    return _type->Item(_storage, index);
}

std::string Value::ToString() const {
    return _type ? _type->Text(_storage) : std::string();
}

std::string Value::TypeName() const {
    if (!_type)
        return "null";
    // Handles are stored as `Handle<Trackable>`, so the living object is asked for its own type. A
    // lapsed one falls through to the name of the stored type.
    if (const auto* handle = Stored<Handle<Trackable>>(); handle && *handle) {
        const Trackable& object = **handle;
        return ::TypeName(typeid(object));
    }
    const std::string name = ::TypeName(_type->Id);
    // Strips "Ref<" and the closing bracket with a space before it: for "Ref<Foo>" the last kept
    // index is 6, and 6 - 3 leaves the 3 letters of "Foo".
    return name.starts_with("Ref<") ? name.substr(4, name.find_last_not_of(' ', name.size() - 2) - 3) : name;
}

std::shared_ptr<Polymorphic> Value::Shared() const {
    return _type && _type->Shared ? _type->Shared(_storage) : nullptr;
}

void Value::ThrowCastError(const std::type_info& wanted) const {
    throw CastError(Format("Cannot use {} as {}", TypeName(), ::TypeName(wanted)));
}
