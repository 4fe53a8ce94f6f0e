/*
 * Tracks which objects carry a tag: a set answers whether an object is a member, and a list keeps
 * the order of joining. Both change together, before the event is raised, so a handler sees the
 * entry in its new state.
 */
#include "framework/tags/TagTableEntry.h"

namespace HVUtils::Tags {

void TagTableEntry::ReadData(const DataNode& node, DataReader&) {
    // A renamed tag such as { Name: Start, Key: PlayButton } shows "Start", yet references written
    // as "PlayButton" still find it.
    Name = (node.IsMap() ? node.At("Name") : node).Text();
    Key = TagKey::Of((node.IsMap() ? node.At("Key") : node).Text());
}

// Copies the identity only. Member objects and event subscribers stay with the original.
void TagTableEntry::CopyData(const TagTableEntry& original, const CloneMap&) {
    Key = original.Key;
    Name = original.Name;
}

void TagTableEntry::Add(Handle<GameObject> gameObject) {
    if (!_members.insert(gameObject).second)
        return;
    _activeRuntimeObjects.push_back(gameObject);
    ObjectAdded.Raise(gameObject);
}

// The handle is taken by value, so it stays valid for the event even if the caller passed an
// element of the list that shrinks here.
void TagTableEntry::Remove(Handle<GameObject> gameObject) {
    if (_members.erase(gameObject) == 0)
        return;
    _activeRuntimeObjects.Remove(gameObject);
    ObjectRemoved.Raise(gameObject);
}

Handle<GameObject> TagTableEntry::GetFirstActiveObject() const {
    return GetFirstWhere([](const Handle<GameObject>&) { return true; });
}

Handle<GameObject> TagTableEntry::GetFirstWhere(FunctionRef<bool(const Handle<GameObject>&)> predicate) const {
    for (int i = 0; i < _activeRuntimeObjects.Count(); ++i)
        if (const Handle<GameObject> object = _activeRuntimeObjects[i]; object && predicate(object))
            return object;
    return nullptr;
}

void TagTableEntry::ApplyForEach(FunctionRef<void(const Handle<GameObject>&)> fn) const {
    // An object that leaves during the walk is still visited if it exists; one that fn destroyed
    // is skipped.
    for (const Handle<GameObject>& object : List(_activeRuntimeObjects))
        if (object)
            fn(object);
}

} // namespace HVUtils::Tags
