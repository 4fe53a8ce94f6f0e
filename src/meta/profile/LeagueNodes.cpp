/*
 * Publishes a league's details and its neighbours in the scope of the incoming league. The
 * neighbour node asks the collection for the ids on either side and looks up each one that exists.
 * The detail node copies fields from the entry to its outputs.
 */
#include "meta/profile/LeagueNodes.h"

namespace Nodes {

using Protocol::LeagueMetaId;

void LeagueDataByIdNode::Describe(TypeBuilder<LeagueDataByIdNode>& type) {
    type.Field("LeagueCollectionData", &LeagueDataByIdNode::LeagueCollectionData).Required();
    type.Field("LeagueData", &LeagueDataByIdNode::LeagueData);
}

void LeagueDataNextPrevNode::Describe(TypeBuilder<LeagueDataNextPrevNode>& type) {
    type.Field("Leagues", &LeagueDataNextPrevNode::Leagues).Required();
    type.Field("PrevLeague", &LeagueDataNextPrevNode::PrevLeague);
    type.Field("NextLeague", &LeagueDataNextPrevNode::NextLeague);
}

void LeagueDataNextPrevNode::OnValue(const Board::Scope& scope, const Handle<Data::LeagueData>& league) {
    // Both neighbours go through the same step: an id becomes its catalogue entry, and a missing
    // id becomes an empty Value, which turns the output off. For the first league PrevLeague is
    // therefore off while NextLeague can still be on.
    const auto publish = [&](Board::Output& output, std::optional<LeagueMetaId> id) {
        output.SetIfPresent(scope, id ? Value(Leagues->GetById(*id)) : Value());
    };
    publish(PrevLeague, Leagues->GetPreviousLeague(league->Id()));
    publish(NextLeague, Leagues->GetNextLeagueId(league->Id()));
}

void LeagueDataNode::Describe(TypeBuilder<LeagueDataNode>& type) {
    type.Field("Id", &LeagueDataNode::Id);
    type.Field("LocalizedName", &LeagueDataNode::LocalizedName);
    type.Field("Icon", &LeagueDataNode::Icon);
    type.Field("Frame", &LeagueDataNode::Frame);
    type.Field("IsGlobal", &LeagueDataNode::IsGlobal);
}

void LeagueDataNode::OnValue(const Board::Scope& scope, const Handle<Data::LeagueData>& league) {
    Id.Activate(scope, league->Id());
    LocalizedName.Activate(scope, league->LocalizedName);
    Icon.Activate(scope, league->Icon);
    Frame.Activate(scope, league->Frame);
    // On only for the GLOBAL league, and what it carries is the league's id, not a bool.
    IsGlobal.SetActive(scope, league->Id() == LeagueMetaId::GLOBAL, league->Id());
}

} // namespace Nodes
