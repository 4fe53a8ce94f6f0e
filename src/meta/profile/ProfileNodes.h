/*
 * Provides the source of the player's own profile and a node that takes any profile apart. The
 * source node lives on server messages and publishes globally, while ProfileNode works in the
 * scope of the value it receives. The own profile can be fed into ProfileNode, as both use the
 * same record type.
 */
#pragma once

#include "board/NodeBases.h"
#include "protocol/Forward.h"
#include "protocol/records/Profile.h"

namespace Nodes {

/// The player's own profile, from the first one that the server sends until the link is lost.
class ServerPlayerProfileNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<ServerPlayerProfileNode>& type);

    void Initialize() override;

    Board::Output PlayerProfile;

private:
    void OnProfile(const Ref<Protocol::S2CProfile>& message);
    void OnGameCreated(const Ref<Protocol::S2CGameCreated>& message);
    void OnGameEnded(const Ref<Protocol::S2CGameEnded>& message);
    void OnNameUpdated(const Ref<Protocol::S2CNameUpdated>& message);
    void OnDisconnected();
    void Publish(Ref<Protocol::PublicProfile> profile);

    // Which side the player has in the current game: 1 or 2, and 0 when no game has been announced
    // since the start or the last disconnect.
    int _gamePlayerIndex = 0;
    // The profile last published, kept so that a new name can be put into it. Null until the first
    // one arrives.
    Ref<Protocol::PublicProfile> _profile;
};

/// Spreads any player's profile over its outputs.
class ProfileNode final : public Board::ValueNode<Ref<Protocol::PublicProfile>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<ProfileNode>& type);

    Board::Output Id;
    Board::Output Name;
    Board::Output Crowns;
    Board::Output PvpRating;
    Board::Output LeagueStatus;
    Board::Output Deck;
    Board::Output Avatar;
    Board::Output Banner;
    Board::Output Title;
    Board::Output GamesPlayed;
    Board::Output GamesWon;
    Board::Output DuelsWon;
    Board::Output CollectionLevel;
    Board::Output CollectionSize;
    Board::Output BossesDefeated;
    Board::Output UnitsKilled;
    Board::Output Team;
    Board::Output TeamWon;

private:
    void OnValue(const Board::Scope& scope, const Ref<Protocol::PublicProfile>& profile) override;
};

} // namespace Nodes
