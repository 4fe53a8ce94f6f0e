/*
 * Settles a finished match. Conclude takes it out of _match, applies the mode's terms for the
 * outcome to crowns and rating, updates the statistics, puts the reward together, grants it and
 * then tells the client. The MatchResult carries the reward through these steps, so whatever adds
 * to it, such as SpendSeed or a feature that hears the announcement, has to come before Grant.
 */
#include "protocol/messages/Match.h"
#include "standin/server/features/Matches.h"

namespace Standin {

using namespace Protocol;

namespace {

const GameRewardMeta& TermsOf(const GameModeMeta& mode, PlayerOutcome outcome) {
    switch (outcome) {
    case PlayerOutcome::VICTORY:
        return *mode.win_reward;
    case PlayerOutcome::DRAW:
        return *mode.draw_reward;
    case PlayerOutcome::SURRENDER:
        return *mode.surrender_reward;
    default:
        return *mode.lose_reward;
    }
}

// Turns the player's own view of the result into one that names player 1 or player 2.
Outcome MatchOutcome(PlayerOutcome outcome, int playerIndex) {
    if (outcome == PlayerOutcome::DRAW)
        return Outcome::DRAW;
    if (outcome == PlayerOutcome::SURRENDER)
        return playerIndex == 1 ? Outcome::PLAYER1_SURRENDER : Outcome::PLAYER2_SURRENDER;
    // Player 1 won when both comparisons are true or both are false. A player 2 who lost gives
    // false == false, hence PLAYER1_WON.
    return (outcome == PlayerOutcome::VICTORY) == (playerIndex == 1) ? Outcome::PLAYER1_WON : Outcome::PLAYER2_WON;
}

/// A copy with lists of its own.
Ref<RewardContent> CopyOf(const RewardContent& reward) {
    // This copies only the references to the lists. Without the loop below, the lootbox that
    // SpendSeed pushes would end up in the configured reward and be given out again after later
    // matches.
    const Ref<RewardContent> copy = MakeRef<RewardContent>(reward);
    ForEachField(*copy, []<class T>(FieldInfo, T& member) {
        if constexpr (SharedList<T>)
            member = Shared(*member);
    });
    return copy;
}

// Each field has to be a shared list or comparable with 0. A single entry or nonzero number makes
// the reward count as not empty.
bool IsEmpty(const RewardContent& reward) {
    bool isEmpty = true;
    ForEachField(reward, [&]<class T>(FieldInfo, const T& member) {
        if constexpr (SharedList<T>)
            isEmpty &= member->empty();
        else
            isEmpty &= member == 0;
    });
    return isEmpty;
}

Ref<Deck> DeckOf(const Lineup& lineup, int64_t now) {
    const Ref<Deck> deck = Deck::WithEmptyLists();
    deck->last_match_time = now;
    for (const auto& [slot, unit] : lineup)
        deck->units->push_back(MakeRef<DeckUnit>(DeckUnit{.unit_id = unit->Meta->id, .slot_id = slot}));
    return deck;
}

} // namespace

void Matches::Conclude() {
    // With _match null a new match can start, while the local pointer keeps this one alive for the
    // reads below.
    const std::unique_ptr<Match> match = std::move(_match);
    const GameModeMeta& mode = match->Mode();
    const int index = match->PlayerIndex();
    MatchResult result = match->Result();
    const GameRewardMeta& terms = TermsOf(mode, result.Outcome);

    // Kept so that the message reports the change that the profile really shows, not the
    // configured delta.
    const int crownsBefore = _profile.crowns;
    AddTo(_profile.crowns, terms.league_points_delta);
    AddTo(_profile.pvp_rating, terms.pvp_rating_delta);
    // PlayerAsContender reads this deck for the next match and puts its units first.
    if (mode.save_deck_to_profile)
        _profile.deck = DeckOf(match->LineupOf(index), _session.Now());
    if (mode.type != GameMode::TRAINING_RANGE)
        RecordStatistics(result);

    // Without a configured reward the lists must still exist, because SpendSeed pushes into one.
    result.Reward = terms.reward_id ? CopyOf(*ContentOf(*terms.reward_id)) : RewardContent::WithEmptyLists();
    const bool seeded = mode.seeded_lootbox_reward && SpendSeed(*mode.seeded_lootbox_reward, result);
    _session.AnnounceMatchEnded(result);
    const Ref<ClaimedReward> claimed = IsEmpty(*result.Reward) ? nullptr : Grant(*result.Reward);

    const Ref<PublicProfile> player = _profile.ToPublic();
    _session.Send(S2CGameEnded{.match_outcome = MatchOutcome(result.Outcome, index),
                               .player_outcome = result.Outcome,
                               .player1_profile = index == 1 ? player : result.Opponent,
                               .player2_profile = index == 2 ? player : result.Opponent,
                               .mode = mode.type,
                               .reward = claimed,
                               .league_points = _profile.crowns - crownsBefore,
                               .rewarded_seeded_lootbox = seeded});
    _session.Sync();
}

void Matches::RecordStatistics(const MatchResult& result) {
    PublicProfileStats& stats = *_profile.stats;
    ++stats.games_played;
    stats.rating_games_played += result.Mode == GameMode::RANKED_PVP;
    stats.units_killed += result.Stats.Kills;
    if (result.Outcome == PlayerOutcome::VICTORY) {
        ++stats.games_won;
        stats.duels_won += result.Mode == GameMode::FANTASY_DUEL;
        // The sign of the streak tells wins from losses. After -3 a win gives max(-3, 0) + 1 = 1,
        // and after 2 a loss gives min(2, 0) - 1 = -1. A draw leaves it as it is.
        stats.games_streak = std::max(stats.games_streak, 0) + 1;
    } else if (result.Outcome == PlayerOutcome::DRAW) {
        ++stats.games_tied;
    } else {
        // A surrender ends up here too and counts as a loss.
        ++stats.games_lost;
        stats.games_streak = std::min(stats.games_streak, 0) - 1;
    }
}

bool Matches::SpendSeed(const SeededLootboxReward& rule, MatchResult& result) {
    if (_profile.seeds == 0 || result.Outcome == PlayerOutcome::SURRENDER)
        return false;
    --_profile.seeds;
    // With a base of 2, three rounds won at a bonus of 1 each and a maximum of 4, the level of 5
    // is cut to 4. The lower bound of 1 is applied last, so it holds even against a smaller
    // maximum.
    const int level = rule.base_lootbox_level + result.RoundsWon * rule.win_round_bonus +
                      result.RoundsLost * rule.lost_round_bonus + result.FlawlessRounds * rule.all_units_alive_bonus;
    result.Reward->lootboxes->push_back(
        static_cast<LootboxMetaId>(std::max(std::min(level, rule.max_lootbox_level), 1)));
    return true;
}

} // namespace Standin
