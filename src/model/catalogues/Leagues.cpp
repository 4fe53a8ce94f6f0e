/*
 * Steps to the neighbours of a league in LeagueIdOrder, which therefore has to be filled first.
 * Both directions rely on LeagueAt to turn a position outside the list into an empty result.
 */
#include "model/catalogues/Leagues.h"

namespace Data {

using Protocol::LeagueMetaId;

void LeagueData::Describe(TypeBuilder<LeagueData>& type) {
    type.Field("LocalizedName", &LeagueData::LocalizedName);
    type.Field("Icon", &LeagueData::Icon);
    type.Field("Frame", &LeagueData::Frame);
}

std::optional<LeagueMetaId> LeagueCollectionData::GetNextLeagueId(LeagueMetaId actualLeagueId) const {
    return LeagueAt(LeagueIdOrder.IndexOf(actualLeagueId) + 1);
}

// The first league gives position -1 and an unknown id gives -2, so both have no previous league.
std::optional<LeagueMetaId> LeagueCollectionData::GetPreviousLeague(LeagueMetaId actualLeagueId) const {
    return LeagueAt(LeagueIdOrder.IndexOf(actualLeagueId) - 1);
}

std::optional<LeagueMetaId> LeagueCollectionData::LeagueAt(int position) const {
    return position >= 0 && position < LeagueIdOrder.Count() ? std::optional(LeagueIdOrder[position]) : std::nullopt;
}

} // namespace Data
