#pragma once

#include "framework/tags/TagTableEntry.h"

namespace HVUtils::Tags {

/// The tags by which code and scripts name scene objects without searching the scene.
class TagTable final : public Asset {
public:
    static void Describe(TypeBuilder<TagTable>& type);
    void Validate(DataCheck& check) override;

    /// Empty when there is none. The first look-up indexes `Entries` for good.
    Ref<TagTableEntry> GetEntry(const TagKey& key);
    Ref<TagTableEntry> GetEntryByName(const std::string& entryName);

    /// Throws at the first key or name that is repeated.
    void RebuildLookups();

    /// -1 when there is none.
    int IndexOf(const TagKey& key) const;
    TagKey KeyByIndex(int index) const { return Entries[index]->Key; }
    Ref<TagTableEntry> GetEntryByIndex(int index) const { return Entries[index]; }
    List<std::string> Names() const;

    List<Ref<TagTableEntry>> Entries;

    /// Holds every object that is tagged through this table. It is not one of `Entries`.
    const Ref<TagTableEntry> AllObjectsEntry = MakeRef<TagTableEntry>("All Objects");

private:
    template <class Key>
    using Lookup = std::optional<OrderedMap<Key, Ref<TagTableEntry>>>;

    template <class Key>
    Ref<TagTableEntry> Find(const Lookup<Key>& lookup, const Key& key);

    Lookup<TagKey> _hashLookup;
    Lookup<std::string> _nameLookup;
};

} // namespace HVUtils::Tags
