#pragma once

#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "model/catalogues/EnumNamedCollectionData.h"
#include "protocol/records/Leaderboards.h"

namespace Data {

class LeagueData final : public Asset {
public:
    static void Describe(TypeBuilder<LeagueData>& type);

    void SetMeta(const Ref<Protocol::LeagueMeta>& meta) { _meta = meta; }

    /// Zero and false for a league that the meta lacks.
    Protocol::LeagueMetaId Id() const { return _meta ? _meta->id : Protocol::LeagueMetaId{}; }
    bool DuelsAllowed() const { return _meta && _meta->duels_allowed; }

    Engine::LocalizedString LocalizedName;
    Handle<Engine::Sprite> Icon;
    Handle<Engine::Sprite> Frame;

private:
    Ref<Protocol::LeagueMeta> _meta;
};

class LeagueCollectionData final : public EnumNamedCollectionData<Protocol::LeagueMetaId, LeagueData> {
public:
    /// An id that the order lacks has the first league as its next.
    std::optional<Protocol::LeagueMetaId> GetNextLeagueId(Protocol::LeagueMetaId actualLeagueId) const;
    std::optional<Protocol::LeagueMetaId> GetPreviousLeague(Protocol::LeagueMetaId actualLeagueId) const;

    /// The order of the server's list.
    List<Protocol::LeagueMetaId> LeagueIdOrder;

private:
    std::optional<Protocol::LeagueMetaId> LeagueAt(int position) const;
};

} // namespace Data
