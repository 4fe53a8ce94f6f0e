#pragma once

#include "framework/tags/TagTable.h"

namespace HVUtils::Tags {

/// Points to one tag of a table. It goes by key, so it survives the tag's renaming.
struct TagReference {
    /// The table, a slash and the key: "tags/PlayButton".
    void ReadData(const DataNode& node, DataReader& reader);

    /// Empty when the table is unset or has no such key.
    Ref<TagTableEntry> Resolve() const;
    Ref<TagTableEntry> ResolveAllObjectsEntry() const;

    /// The object joins the tag and then "All Objects", and leaves them in the opposite order.
    void AddGameObject(const Handle<GameObject>& gameObject) const;
    void RemoveGameObject(const Handle<GameObject>& gameObject) const;

    std::string ToString() const;

    Handle<TagTable> Table;
    TagKey Key;
};

} // namespace HVUtils::Tags
