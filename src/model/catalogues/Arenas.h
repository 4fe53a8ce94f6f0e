/*
 * Finds the scenery asset for an arena type and lets a caller walk the listed arenas. The
 * collection passes its list and fallback to FirstMatching, which asks the entries in list order,
 * so the earlier of two entries of one type wins.
 */
#pragma once

#include "engine/Core.h"
#include "model/catalogues/FirstMatching.h"
#include "protocol/enums/Match.h"

namespace Data {

/// The scenery around the fields.
class ArenaData final : public Asset {
public:
    static void Describe(TypeBuilder<ArenaData>& type) {
        type.Field("Prefab", &ArenaData::Prefab).Required();
        type.Field("Type", &ArenaData::Type);
        type.Field("Preload", &ArenaData::Preload);
    }

    bool Matches(Protocol::ArenaType type) const { return Type == type; }

    Handle<GameObject> Prefab;
    Protocol::ArenaType Type{};
    /// Made when the game starts, instead of on first use.
    bool Preload = false;
};

class ArenaCollectionData final : public Asset {
public:
    static void Describe(TypeBuilder<ArenaCollectionData>& type) {
        type.Field("Fallback", &ArenaCollectionData::Fallback).Required();
        type.Field("Arenas", &ArenaCollectionData::Arenas);
    }

    Handle<ArenaData> GetArenaDataForType(Protocol::ArenaType arenaType) const {
        return FirstMatching(Arenas, Fallback, arenaType);
    }

    // Visits only what Arenas lists. Fallback is not visited unless it is listed as well, so a
    // caller that prepares arenas through this walk has to deal with it separately.
    template <class Action>
    void ForEach(Action action) const {
        for (const Handle<ArenaData>& arena : Arenas)
            action(arena);
    }

    Handle<ArenaData> Fallback;
    List<Handle<ArenaData>> Arenas;
};

} // namespace Data
