/*
 * Turns the written form of a tag into a table and a key, and finds the entry anew at each use.
 * Adding and removing pass the object to the tag's entry and to the table's common one, and
 * quietly skip an entry that can't be resolved.
 */
#include "framework/tags/TagReference.h"

#include "base/Quote.h"

namespace HVUtils::Tags {

void TagReference::ReadData(const DataNode& node, DataReader& reader) {
    const std::string_view text = node.Text();
    // The last slash divides, so the table's path may hold slashes itself: "ui/tags/PlayButton"
    // means the table "ui/tags" and the key "PlayButton".
    const std::size_t slash = text.rfind('/');
    if (slash != std::string_view::npos)
        Table = Handle<Object>(reader.FindAsset(text.substr(0, slash), node)).As<TagTable>();
    if (!Table)
        node.Fail("{} does not start with a tag table, as in 'table/Tag'", Quote(text));
    // The key is not looked up here. One that the table lacks shows only when Resolve comes back
    // empty.
    Key = TagKey::Of(text.substr(slash + 1));
}

Ref<TagTableEntry> TagReference::Resolve() const {
    return Table ? Table->GetEntry(Key) : nullptr;
}

Ref<TagTableEntry> TagReference::ResolveAllObjectsEntry() const {
    return Table ? Table->AllObjectsEntry : nullptr;
}

void TagReference::AddGameObject(const Handle<GameObject>& gameObject) const {
    // The list fixes the order, so handlers of the tag run before those of the common entry.
    for (const Ref<TagTableEntry>& entry : {Resolve(), ResolveAllObjectsEntry()})
        if (entry)
            entry->Add(gameObject);
}

void TagReference::RemoveGameObject(const Handle<GameObject>& gameObject) const {
    for (const Ref<TagTableEntry>& entry : {ResolveAllObjectsEntry(), Resolve()})
        if (entry)
            entry->Remove(gameObject);
}

std::string TagReference::ToString() const {
    return Format("TagReference({0}, {1})", Table, Key);
}

} // namespace HVUtils::Tags
