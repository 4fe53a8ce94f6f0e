#pragma once

#include "base/FunctionRef.h"
#include "engine/Core.h"
#include "framework/tags/TagKey.h"
#include "framework/utils/Option.h"

#include <unordered_set>

namespace HVUtils::Tags {

/// One tag, and the scene objects that carry it now, in the order in which they joined. Its queries skip objects that
/// were destroyed without leaving.
class TagTableEntry {
public:
    TagTableEntry() = default;
    explicit TagTableEntry(std::string name) : Name(std::move(name)) {}

    /// A name, which is its key as well, or `{ Name, Key }` for a tag that has been renamed.
    void ReadData(const DataNode& node, DataReader& reader);
    void CopyData(const TagTableEntry& original, const CloneMap& copies);

    const TagKey& GetKey() const { return Key; }
    const std::string& GetName() const { return Name; }
    std::string ToString() const { return Name; }

    void Add(Handle<GameObject> gameObject);
    void Remove(Handle<GameObject> gameObject);
    bool Contains(const Handle<GameObject>& gameObject) const { return _members.contains(gameObject); }

    const List<Handle<GameObject>>& GetAllActiveObjects() const { return _activeRuntimeObjects; }
    Handle<GameObject> GetFirstActiveObject() const;

    /// `predicate` must not change the entry.
    Handle<GameObject> GetFirstWhere(FunctionRef<bool(const Handle<GameObject>&)> predicate) const;

    /// The first `Option` with a value that `selector` gives for an object.
    template <class Selector>
    auto SelectFirstWhere(const Selector& selector) const {
        std::invoke_result_t<Selector, Handle<GameObject>> result;
        GetFirstWhere([&](const Handle<GameObject>& object) { return (result = selector(object)).has_value(); });
        return result;
    }

    /// Walks a copy, so `fn` may change the entry.
    void ApplyForEach(FunctionRef<void(const Handle<GameObject>&)> fn) const;

    TagKey Key;
    std::string Name;

    /// Raised after the change.
    Event<Handle<GameObject>> ObjectAdded;
    Event<Handle<GameObject>> ObjectRemoved;

private:
    List<Handle<GameObject>> _activeRuntimeObjects;
    std::unordered_set<Handle<GameObject>> _members;
};

} // namespace HVUtils::Tags
