/*
 * Keeps the player's own profile up to date from server messages and spreads a profile over
 * separate outputs. ServerPlayerProfileNode replaces its stored profile when a profile message or
 * the end of a game brings one, and edits it when the name changes. Each of these ends in Publish,
 * which stores and sends it globally. A disconnect clears the state and the output.
 */
#include "meta/profile/ProfileNodes.h"

#include "protocol/messages/Match.h"
#include "protocol/messages/Profile.h"
#include "toolkit/ServerNodes.h"

namespace Nodes {

void ServerPlayerProfileNode::Describe(TypeBuilder<ServerPlayerProfileNode>& type) {
    type.Field("PlayerProfile", &ServerPlayerProfileNode::PlayerProfile);
}

void ServerPlayerProfileNode::Initialize() {
    // State is reset before the handlers are attached, so nothing from an earlier run is
    // published.
    _gamePlayerIndex = 0;
    _profile = nullptr;
    Network::Connection::Instance()->Disconnected.Resubscribe({this, &ServerPlayerProfileNode::OnDisconnected});
    // No message type is named: it follows from the parameter of each handler, so changing that
    // parameter changes what is listened for.
    Server::Listen(this, &ServerPlayerProfileNode::OnProfile);
    Server::Listen(this, &ServerPlayerProfileNode::OnGameCreated);
    Server::Listen(this, &ServerPlayerProfileNode::OnGameEnded);
    Server::Listen(this, &ServerPlayerProfileNode::OnNameUpdated);
}

void ServerPlayerProfileNode::OnProfile(const Ref<Protocol::S2CProfile>& message) {
    Publish(message->profile);
}

void ServerPlayerProfileNode::OnGameCreated(const Ref<Protocol::S2CGameCreated>& message) {
    // Kept until the game ends, because the end message holds the profiles of both players and
    // this index tells which one is ours.
    _gamePlayerIndex = message->player_index;
}

// Depends on OnGameCreated having run. With index 2, player2_profile is published; with 0, as
// after a disconnect, neither is, and the stored profile stays.
void ServerPlayerProfileNode::OnGameEnded(const Ref<Protocol::S2CGameEnded>& message) {
    if (_gamePlayerIndex == 1)
        Publish(message->player1_profile);
    else if (_gamePlayerIndex == 2)
        Publish(message->player2_profile);
}

void ServerPlayerProfileNode::OnNameUpdated(const Ref<Protocol::S2CNameUpdated>& message) {
    // With no profile yet there is nothing to rename, and the message is dropped.
    if (!_profile)
        return;
    // Changes the shared record itself, so holders of the same reference see the new name as well;
    // publishing again tells the listeners.
    _profile->name = message->name;
    Publish(_profile);
}

void ServerPlayerProfileNode::OnDisconnected() {
    // Both are forgotten, so a game or name message that comes before the next profile cannot
    // bring the old player back.
    _gamePlayerIndex = 0;
    _profile = nullptr;
    PlayerProfile.DeactivateGlobal();
}

void ServerPlayerProfileNode::Publish(Ref<Protocol::PublicProfile> profile) {
    // Stored before it is sent out, so the member is already current when listeners react.
    _profile = profile;
    PlayerProfile.ActivateGlobal(profile);
}

void ProfileNode::Describe(TypeBuilder<ProfileNode>& type) {
    type.Field("Id", &ProfileNode::Id);
    type.Field("Name", &ProfileNode::Name);
    type.Field("Crowns", &ProfileNode::Crowns);
    type.Field("PvpRating", &ProfileNode::PvpRating);
    type.Field("LeagueStatus", &ProfileNode::LeagueStatus);
    type.Field("Deck", &ProfileNode::Deck);
    type.Field("Avatar", &ProfileNode::Avatar);
    type.Field("Banner", &ProfileNode::Banner);
    type.Field("Title", &ProfileNode::Title);
    type.Field("GamesPlayed", &ProfileNode::GamesPlayed);
    type.Field("GamesWon", &ProfileNode::GamesWon);
    type.Field("DuelsWon", &ProfileNode::DuelsWon);
    type.Field("CollectionLevel", &ProfileNode::CollectionLevel);
    type.Field("CollectionSize", &ProfileNode::CollectionSize);
    type.Field("BossesDefeated", &ProfileNode::BossesDefeated);
    type.Field("UnitsKilled", &ProfileNode::UnitsKilled);
    type.Field("Team", &ProfileNode::Team);
    type.Field("TeamWon", &ProfileNode::TeamWon);
}

void ProfileNode::OnValue(const Board::Scope& scope, const Ref<Protocol::PublicProfile>& profile) {
    Id.Activate(scope, profile->id);
    Name.Activate(scope, profile->name);
    Crowns.Activate(scope, profile->crowns);
    PvpRating.Activate(scope, profile->pvp_rating);
    // A profile may have no league, and the output is then off.
    LeagueStatus.SetIfPresent(scope, profile->league);
    // A missing deck becomes one with empty lists, so this output is on for every profile and its
    // readers can walk the lists.
    Deck.Activate(scope, profile->deck ? profile->deck : Protocol::Deck::WithEmptyLists());
    Avatar.Activate(scope, profile->avatar);
    Banner.Activate(scope, profile->banner);
    Title.Activate(scope, profile->title);
    // The stats record has to be there: unlike the league and deck, it is read without a fallback.
    GamesPlayed.Activate(scope, profile->stats->games_played);
    GamesWon.Activate(scope, profile->stats->games_won);
    DuelsWon.Activate(scope, profile->stats->duels_won);
    CollectionLevel.Activate(scope, profile->collection_level);
    CollectionSize.Activate(scope, profile->collection_size);
    BossesDefeated.Activate(scope, profile->stats->bosses_defeated);
    UnitsKilled.Activate(scope, profile->stats->units_killed);
    Team.Activate(scope, profile->team);
    TeamWon.Activate(scope, profile->stats->team_won);
}

} // namespace Nodes
