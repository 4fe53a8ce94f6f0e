/*
 * Stores the tags as a list and finds them through two indexes, by key and by name. Both indexes
 * are built together at the first look-up, whichever kind it is, while positions and names are
 * read from the list itself.
 */
#include "framework/tags/TagTable.h"

#include "base/Quote.h"

namespace HVUtils::Tags {

void TagTable::Describe(TypeBuilder<TagTable>& type) {
    // Only the list is data. The indexes and the common entry exist at run time alone.
    type.Field("Entries", &TagTable::Entries);
}

void TagTable::Validate(DataCheck& check) {
    std::unordered_set<std::string> names;
    std::unordered_set<TagKey> keys;
    for (const Ref<TagTableEntry>& entry : Entries)
        if (!names.insert(entry->Name).second || !keys.insert(entry->Key).second)
            check.Error("The tag {} repeats an earlier name or key", Quote(entry->Name));
}

template <class Key>
Ref<TagTableEntry> TagTable::Find(const Lookup<Key>& lookup, const Key& key) {
    // The parameter refers to one of the two member indexes, so the rebuild fills the very object
    // that is read next.
    if (!lookup)
        RebuildLookups();
    const Ref<TagTableEntry>* entry = lookup->Find(key);
    return entry ? *entry : nullptr;
}

Ref<TagTableEntry> TagTable::GetEntry(const TagKey& key) {
    return Find(_hashLookup, key);
}

Ref<TagTableEntry> TagTable::GetEntryByName(const std::string& entryName) {
    return Find(_nameLookup, entryName);
}

void TagTable::RebuildLookups() {
    _hashLookup.emplace();
    _nameLookup.emplace();
    for (const Ref<TagTableEntry>& entry : Entries) {
        _hashLookup->Add(entry->Key, entry);
        _nameLookup->Add(entry->Name, entry);
    }
}

// Searches the list directly, so it needs no index and follows changes to Entries at once.
int TagTable::IndexOf(const TagKey& key) const {
    for (int i = 0; i < Entries.Count(); ++i)
        if (Entries[i]->Key == key)
            return i;
    return -1;
}

// Keeps the order of Entries, so a position in this list is also valid for KeyByIndex and
// GetEntryByIndex.
List<std::string> TagTable::Names() const {
    List<std::string> names;
    for (const Ref<TagTableEntry>& entry : Entries)
        names.push_back(entry->Name);
    return names;
}

} // namespace HVUtils::Tags
