/*
 * Runs the player's match from start to finish. The constructor registers a handler for each start
 * request and in-match order, Start builds the match from the player's cards and an opponent, and
 * OnPoll then feeds it elapsed time until its phase is Over and Conclude settles it. All of them
 * share _match: while it is null, orders and polls do nothing, and while it is set, a further
 * Start is ignored.
 */
#include "standin/server/features/Matches.h"

#include "protocol/messages/Cheats.h"
#include "protocol/messages/MatchActions.h"
#include "protocol/messages/Matchmaking.h"

namespace Standin {

using namespace Protocol;

// Wraps obey so that it runs only with a live match. An order that arrives just after the match
// has ended is dropped.
template <class Order, class Function>
void Matches::HandleOrder(Function obey) {
    Handle<Order>([this, obey](const Order& order) {
        if (_match)
            obey(*_match, order);
    });
}

Matches::Matches(Session& session) : Feature(session) {
    Handle<C2SStartTutorialMatch>([this](auto&) {
        Start(GameMode::TUTORIAL,
              {.Profile = _content.coach.ToProfile(), .Placements = *_meta.tutorial_placements, .Handicap = 1});
    });
    Handle<C2SStartTrainingRangeBattle>([this](auto&) {
        Start(GameMode::TRAINING_RANGE,
              {.Profile = _content.coach.ToProfile(), .Placements = _content.training_placements});
    });

    HandleOrder<C2SGamePlaceCard>([](Match& match, auto& order) { match.PlaceCard(order.unit_base, order.slot); });
    HandleOrder<C2SGamePlaceCardAuto>([](Match& match, auto& order) { match.PlaceCard(order.unit_base, {}); });
    HandleOrder<C2SGameRemoveCard>([](Match& match, auto& order) { match.RemoveCard(order.slot); });
    HandleOrder<C2SGameUnitMove>([](Match& match, auto& order) { match.MoveUnit(order.slot_from, order.slot_to); });
    HandleOrder<C2SGameReady>([](Match& match, auto&) { match.Ready(); });
    HandleOrder<C2SGameActivateUnitInSlot>([](Match& match, auto& order) { match.Cast(order.slot, order.target); });
    HandleOrder<C2SGameActivateUnitInSlotAuto>([](Match& match, auto& order) { match.Cast(order.slot, nullptr); });
    HandleOrder<C2SGameFeedLeader>([](Match& match, auto& order) { match.Feed(order.source, order.target); });
    HandleOrder<C2SGamePause>([](Match& match, auto& order) { match.Pause(order.pause); });
    HandleOrder<C2SGameSurrender>([](Match& match, auto&) { match.Surrender(); });
    HandleOrder<C2SGameCheatClearUnits>([](Match& match, auto&) { match.ClearUnits(); });
    HandleOrder<C2SGameCheatSetUnit>([](Match& match, auto& cheat) {
        match.SetUnit({cheat.player, cheat.slot}, *cheat.unit);
    });
}

void Matches::Start(GameMode mode, Contender opponent) {
    if (_match)
        return;
    // The argument of value_or is evaluated even when a rigged index is set, so the dice are
    // rolled either way and later draws do not shift.
    const int index = _session.World().Rigging.PlayerIndex.value_or(_dice.Between(1, 2));
    _match = std::make_unique<Match>(_content, mode, PlayerAsContender(), std::move(opponent), index, _dice.Next(),
                                     _session);
    // Without this the first Advance would be given all the time since the last poll of the
    // previous match.
    _polledAt = _session.World().Clock.Monotonic();
}

void Matches::StartAgainstBot(GameMode mode, const Ref<PublicProfile>& opponent) {
    Start(mode, {.Profile = opponent,
                 .Cards = DealBotCards(_content, PlayerAsContender().Cards, opponent->crowns, _dice),
                 .Skill = _content.SkillAt(opponent->crowns)});
}

// Takes the whole collection, each card at its own level, with the units of the saved deck in
// front. Cards A, B, C, D and a deck of C and A give A, C, B, D: both groups keep the order of the
// collection, not that of the deck.
Contender Matches::PlayerAsContender() const {
    Contender player{.Profile = _profile.ToPublic()};
    for (const Ref<CollectionUnit>& card : _profile.cards)
        player.Cards.push_back(_content.FindUnit(card->base, LevelOf(*card)));
    // The leader that comes first takes the field, so the one from the last match stays.
    if (_profile.deck)
        std::ranges::stable_partition(player.Cards, [&](const Unit* unit) {
            return !!FindBy(_profile.deck->units, &DeckUnit::unit_id, unit->Meta->id);
        });
    return player;
}

void Matches::OnPoll() {
    if (!_match)
        return;
    const PollClock& clock = _session.World().Clock;
    // The client measures the match by its own clock, which went on while the process stood still.
    if (clock.Skipped() > 0)
        _match->Resync();
    const double now = clock.Monotonic();
    // The exchange stores the new time as it returns the old one. Polls at 10.0 and 10.25 advance
    // the match by 0.25, and no span is counted twice.
    _match->Advance(now - std::exchange(_polledAt, now));
    if (_match->Phase() == MatchPhase::Over)
        Conclude();
}

void Matches::OnLogout() {
    // A match still running at logout counts as left. Conclude is not called here, so no result or
    // reward comes of it.
    if (_match)
        ++_profile.stats->games_left;
}

std::unique_ptr<Feature> MakeMatches(Session& session) {
    return std::make_unique<Matches>(session);
}

} // namespace Standin
