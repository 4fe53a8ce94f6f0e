/*
 * Offers three steps for showing leagues on a board: from an id to its catalogue entry, from an
 * entry to its neighbours, and from an entry to its separate details. The first one's output is of
 * the kind that the other two take, so they can be chained behind it.
 */
#pragma once

#include "board/NodeBases.h"
#include "model/catalogues/Leagues.h"

namespace Nodes {

class LeagueDataByIdNode final : public Board::ValueNode<Protocol::LeagueMetaId> {
public:
    static void Describe(TypeBuilder<LeagueDataByIdNode>& type);

    // Required in Describe, since OnValue reads through it for each id.
    Handle<Data::LeagueCollectionData> LeagueCollectionData;
    Board::Output LeagueData;

private:
    void OnValue(const Board::Scope& scope, const Protocol::LeagueMetaId& id) override {
        LeagueData.Activate(scope, LeagueCollectionData->GetById(id));
    }
};

/// A league's neighbours. An output is off at its end of the order.
class LeagueDataNextPrevNode final : public Board::ValueNode<Handle<Data::LeagueData>, Board::Mismatch::Warn> {
public:
    static void Describe(TypeBuilder<LeagueDataNextPrevNode>& type);

    Handle<Data::LeagueCollectionData> Leagues;
    Board::Output PrevLeague, NextLeague;

private:
    void OnValue(const Board::Scope& scope, const Handle<Data::LeagueData>& league) override;
};

class LeagueDataNode final : public Board::ValueNode<Handle<Data::LeagueData>, Board::Mismatch::Warn> {
public:
    static void Describe(TypeBuilder<LeagueDataNode>& type);

    // IsGlobal works as a switch; the other four carry the league's data.
    Board::Output Id, LocalizedName, Icon, Frame, IsGlobal;

private:
    void OnValue(const Board::Scope& scope, const Handle<Data::LeagueData>& league) override;
};

} // namespace Nodes
