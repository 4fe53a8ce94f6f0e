/*
 * Runs a player's challenges on a saved State. Refresh deals them once the trophy road unlocks
 * them and again at set local times, and each match that counts moves their values towards their
 * goals. Claim pays for a met goal and counts towards the final reward, which ClaimFinal pays and
 * the next Refresh moves on. Roll swaps a claimed challenge for a new one. After a request has
 * changed the state, OnTick settles the claim statuses and Report passes on the result.
 */
#include "protocol/messages/Challenges.h"

#include "protocol/messages/Cheats.h"
#include "standin/server/features/Feature.h"
#include "standin/server/match/MatchResult.h"

namespace Standin {
namespace {

using namespace Protocol;

/// A tracker's value after one more match.
int Track(ChallengeTrackerId tracker, int value, const MatchResult& match) {
    using enum ChallengeTrackerId;
    const MatchStats& stats = match.Stats;
    const bool won = match.Outcome == PlayerOutcome::VICTORY;
    // Most trackers add up over matches, but the last two keep a record: 300 stays 300 after a
    // match with 200 and becomes 450 after one with 450. A tracker without a case makes no
    // progress.
    switch (tracker) {
    case END_BATTLES:
        return value + 1;
    case WIN_BATTLES:
        return value + won;
    case KILL_UNITS:
        return value + stats.Kills;
    case DAMAGE_DEALT_OVERALL:
        return value + stats.DamageDealt;
    case RECEIVE_DAMAGE_OVERALL:
        return value + stats.DamageReceived;
    case HEALING_DONE_OVERALL:
        return value + stats.Healing;
    case DAMAGE_DEALT_OVERALL_1BATTLE:
        return std::max(value, stats.DamageDealt);
    case DAMAGE_DEALT_BY_SINGLE_UNIT:
        return std::max(value, stats.BestUnitDamage);
    default:
        return value;
    }
}

/// One challenge of each difficulty, dealt anew at set times of the player's day. Claims add up to a final reward.
class Challenges final : public Feature {
public:
    explicit Challenges(Session& session) : Feature(session) {
        Handle(&Challenges::Claim);
        Handle(&Challenges::ClaimFinal);
        Handle(&Challenges::Roll);
        Handle<C2SCheatRollChallenges>([this](auto&) { Refresh(); });
        Handle<C2SCheatCompleteChallenges>([this](auto&) {
            for (const Ref<ChallengeState>& challenge : _state.challenges)
                challenge->value = MetaOf(*challenge).goal;
        });
    }

    void OnTick() override {
        // Unlocking matters for the first deal only. After that the clock alone decides, so crowns
        // lost later don't take the challenges away.
        if (_state.challenges.empty() ? IsUnlocked(TrophyRoadItemType::UNLOCK_CHALLENGES)
                                      : _session.Now() >= _state.expire_at)
            Refresh();
        // Must follow Refresh, which renews the rolls. The status moves both ways: a fresh claim
        // becomes rollable while a roll is left, and spending the last roll turns the others back
        // to CLAIMED.
        for (const Ref<ChallengeState>& challenge : _state.challenges)
            if (challenge->claim_status != ChallengeStatus::NOT_CLAIMED)
                challenge->claim_status =
                    _state.rolls > 0 ? ChallengeStatus::CLAIMED_AND_ROLL_AVAILABLE : ChallengeStatus::CLAIMED;
    }

    void Report() override {
        // Claims can run past the number required until Refresh takes them off, so 6 claims of 5
        // are shown as 5.
        _session.SendIfChanged(S2CChallengesStatus{.challenges_unlocked = !_state.challenges.empty(),
                                                   .challenges_expire = _state.expire_at,
                                                   .challenges = Reused(_challenges, _state.challenges),
                                                   .ad_rolls_remaining = _state.rolls,
                                                   .reward = FinalReward(),
                                                   .reward_state = FinalState(),
                                                   .n_completed = std::min(_state.completed, ClaimsRequired()),
                                                   .n_required = ClaimsRequired()});
    }

    void OnMatchEnded(MatchResult& match) override {
        if (match.Outcome == PlayerOutcome::SURRENDER || match.Mode == GameMode::TRAINING_RANGE)
            return;
        for (const Ref<ChallengeState>& challenge : _state.challenges) {
            const ChallengeMeta& meta = MetaOf(*challenge);
            // With a goal of 10, a value of 8 and 5 more kills store 10, not 13.
            challenge->value = std::min(Track(meta.tracker, challenge->value, match), meta.goal);
        }
    }

private:
    struct State {
        /// Empty until they are unlocked.
        WIRE_FIELD(0, List<Ref<ChallengeState>>, challenges);
        WIRE_FIELD(1, int64_t, expire_at);
        WIRE_FIELD(2, int, rolls);
        WIRE_FIELD(3, int, last_id);
        /// Claims towards the final reward.
        WIRE_FIELD(4, int, completed);
        WIRE_FIELD(5, bool, final_claimed);
        WIRE_FIELD(6, int, finals_behind);
    };

    const ChallengeMeta& MetaOf(const ChallengeState& challenge) const { return MetaOf(challenge.meta_id); }
    const ChallengeMeta& MetaOf(ChallengeMetaId id) const { return *FindBy(_meta.challenges, &ChallengeMeta::id, id); }
    int ClaimsRequired() const { return _settings.n_challenges_for_final_reward; }

    bool IsClaimable(const ChallengeState& challenge) const {
        return challenge.claim_status == ChallengeStatus::NOT_CLAIMED && challenge.value >= MetaOf(challenge).goal;
    }

    Ref<RewardContent> FinalReward() const {
        // The pool is used in turn and starts over: with 3 rewards and 4 finals behind, the index
        // is 4 % 3 = 1.
        return (*_settings.final_reward_pool)[_state.finals_behind % _settings.final_reward_pool->Count()];
    }

    RewardState FinalState() const {
        if (_state.final_claimed)
            return RewardState::CLAIMED;
        return _state.completed >= ClaimsRequired() ? RewardState::CAN_BE_CLAIMED : RewardState::LOCKED;
    }

    /// A newcomer gets the first of each difficulty, and nobody the same challenge twice in a row.
    Ref<ChallengeState> Deal(int place) {
        const bool isFirst = place >= _state.challenges.Count();
        List<ChallengeMetaId> choice;
        // Places cycle through three difficulties, so place 4 takes those of value 1. The settings
        // must list enough of each that one remains after the current challenge is left out.
        for (const ChallengeMetaId id : *_settings.daily_challenges)
            if (static_cast<int>(MetaOf(id).difficulty) == place % 3 &&
                (isFirst || id != _state.challenges[place]->meta_id))
                choice.push_back(id);
        // Each deal takes a new id, so a late request that names the replaced challenge finds no
        // match.
        return MakeRef<ChallengeState>(ChallengeState{.id = ChallengeInstanceId(++_state.last_id),
                                                      .meta_id = isFirst ? choice.front() : _dice.Pick(choice)});
    }

    /// What has been earned stays until it is claimed.
    void Refresh() {
        for (int place = 0; place < _settings.n_challenges_at_a_time; ++place) {
            // The list grows by one place at a time, and Deal reads the old entry before it is
            // overwritten. A goal met but not claimed keeps its challenge in place.
            if (place == _state.challenges.Count())
                _state.challenges.push_back(Deal(place));
            else if (!IsClaimable(*_state.challenges[place]))
                _state.challenges[place] = Deal(place);
        }
        // Only a claimed final uses up its claims, and a surplus carries over: 6 claims with 5
        // required leave 1 towards the next reward.
        if (std::exchange(_state.final_claimed, false)) {
            _state.completed -= ClaimsRequired();
            ++_state.finals_behind;
        }
        _state.rolls = _settings.daily_challenges_ad_rolls;
        // Starts at the largest value so that the earliest update time wins. With no times listed,
        // the challenges don't expire.
        _state.expire_at = std::numeric_limits<int64_t>::max();
        for (const Ref<HourMinute>& time : *_settings.daily_challenges_update_local_times)
            _state.expire_at = std::min(_state.expire_at, _session.NextLocalTime(*time));
    }

    void Claim(const C2SClaimChallenge& request) {
        for (const Ref<ChallengeState>& challenge : _state.challenges) {
            // A challenge already claimed is passed over, so repeating a request pays nothing
            // more. One short of its goal is refused before anything changes.
            if (challenge->id != request.challenge || challenge->claim_status != ChallengeStatus::NOT_CLAIMED)
                continue;
            Require(IsClaimable(*challenge), ErrorCode::CHALLENGE_NOT_COMPLETED);
            challenge->claim_status = ChallengeStatus::CLAIMED;
            ++_state.completed;
            _session.Send(
                S2CChallengeClaimed{.challenge = challenge->id, .claimed_reward = Grant(*MetaOf(*challenge).reward)});
        }
    }

    void ClaimFinal(const C2SChallengesClaimFinal&) {
        if (FinalState() != RewardState::CAN_BE_CLAIMED)
            return;
        // The claims and the reward's index stay as they are until Refresh, while FinalState now
        // says CLAIMED and so stops a second claim.
        _state.final_claimed = true;
        GrantAndTell({FinalReward()});
    }

    void Roll(const C2SRollChallengeForAd& request) {
        for (int place = 0; place < _state.challenges.Count(); ++place) {
            Ref<ChallengeState>& challenge = _state.challenges[place];
            // The status stands in for a check of the rolls, since OnTick sets it only while some
            // are left. The reference points into the list, so assigning to it replaces the entry.
            if (challenge->id == request.challenge &&
                challenge->claim_status == ChallengeStatus::CLAIMED_AND_ROLL_AVAILABLE) {
                challenge = Deal(place);
                --_state.rolls;
            }
        }
    }

    const ChallengesSettings& _settings = *_meta.challenges_settings;
    State& _state = Saved<State>("challenges");
    Ref<List<Ref<ChallengeState>>> _challenges;
};

} // namespace

std::unique_ptr<Feature> MakeChallenges(Session& session) {
    return std::make_unique<Challenges>(session);
}

} // namespace Standin
