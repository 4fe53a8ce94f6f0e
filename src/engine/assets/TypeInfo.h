#pragma once

#include "base/Value.h"

#include <array>
#include <memory>
#include <optional>
#include <vector>

class CloneMap;
class DataReader;
class Object;
struct DataNode;

/// How one kind of field is read, copied and checked. `DataCodec` supplies the functions.
struct FieldKind {
    const std::type_info& Id;
    void (*Read)(void* field, const DataNode& node, DataReader& reader);
    void (*Copy)(void* to, const void* from, const CloneMap& copies);
    /// The size of a number or of a vector's largest part; null for a kind that has none.
    double (*Size)(const void* field) = nullptr;
};

/// The bytes of a pointer to a member.
using MemberBits = std::array<void*, 2>;

struct FieldInfo {
    /// Data that leaves this field out is refused.
    FieldInfo& Required() {
        IsRequired = true;
        return *this;
    }

    /// Data that gives more is refused. Every number that makes that many things (copies, particles, pixels) has
    /// one, so that a slip of the pen is a mistake at load rather than a game that runs out of memory.
    FieldInfo& AtMost(double most);

    std::string_view Name;
    const FieldKind* Kind;
    void* (*Locate)(void* instance, const MemberBits& member);
    MemberBits Member;
    bool IsRequired = false;
    std::optional<double> Most;
};

/// A method that data can call. It takes no argument, or one.
struct MethodInfo {
    std::string_view Name;
    /// Null when it takes none.
    Value (*ReadArgument)(const DataNode& node, DataReader& reader);
    void (*Call)(Object& target, const MemberBits& member, const Value& argument);
    MemberBits Member;
};

struct PortInfo {
    std::string_view Name;
    int Number;
};

/// A field of one particular object.
struct BoundField {
    const FieldInfo* Info = nullptr;
    void* Address = nullptr;

    explicit operator bool() const { return Info != nullptr; }

    /// Null when the field is of another type.
    template <class T>
    T* As() const {
        return Info && Info->Kind->Id == typeid(T) ? static_cast<T*>(Address) : nullptr;
    }
};

/// What a type's `Describe` has said about it. Look-ups include the base types.
class TypeInfo {
public:
    explicit TypeInfo(const std::type_info& id) : Id(id), Name(TypeName(id)) {}

    bool Is(const TypeInfo& type) const;

    /// `instance` points at an object of exactly this type.
    BoundField FindField(void* instance, std::string_view name) const;
    std::vector<BoundField> BindFields(void* instance) const;
    void CopyFields(void* to, const void* from, const CloneMap& copies) const;

    const MethodInfo* FindMethod(std::string_view name) const;

    const std::type_info& Id;
    std::string Name;
    const TypeInfo* Base = nullptr;
    void* (*ToBase)(void* instance) = nullptr;
    /// Null for a plain struct or an abstract class.
    std::unique_ptr<Object> (*Create)() = nullptr;

    std::vector<FieldInfo> Fields;
    std::vector<MethodInfo> Methods;
    std::vector<PortInfo> Ports;

    int WakeOrder = 0;
    std::string_view DisplayName;
    std::string_view Style;
};

/// Defined in TypeBuilder.h.
template <class T>
const TypeInfo& TypeOf();

/// The described field of an asset or a component.
BoundField FindField(Object& object, std::string_view name);
