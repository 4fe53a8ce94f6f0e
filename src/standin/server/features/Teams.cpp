/*
 * Holds competitions among three teams, with the other members' tokens worked out from the time
 * instead of being stored. OnTick starts a competition once teams are unlocked and again when the
 * next one is due. In between, Join puts the player in a team, OnMatchEnded adds tokens to the
 * rewards of ranked matches, and Claim pays for thresholds reached and for the final place. Start,
 * end and standings all follow from started_at, so StartCompetition must settle old claims before
 * it resets the state.
 */
#include "protocol/messages/Teams.h"
#include "protocol/messages/Cheats.h"
#include "standin/server/features/Feature.h"
#include "standin/server/features/Matches.h"

namespace Standin {
namespace {

using namespace Protocol;

constexpr int64_t Day = 86400;
constexpr std::array AllTeams{Team::RED, Team::GREEN, Team::BLUE};

/// A weekly competition. The other members of the three teams earn tokens at a steady pace; the player tips the scales.
class Teams final : public Feature {
public:
    explicit Teams(Session& session) : Feature(session) {
        Handle(&Teams::Join);
        Handle(&Teams::Claim);
        Handle<C2SCheatStartTeamCompetition>([this](auto&) { StartCompetition(); });
    }

    void OnTick() override {
        // Before the first competition only the unlock counts. Later a new one is due after seven
        // days, or at once if the saved pace does not have one entry for each team.
        const bool isDue = _state.started_at == 0
                               ? IsUnlocked(TrophyRoadItemType::UNLOCK_TEAMS)
                               : _session.Now() >= NextStart() || _state.pace.size() != AllTeams.size();
        if (isDue)
            StartCompetition();
    }

    void Report() override {
        const S2CTeamStatus status{.player_team = _profile.team,
                                   .team_tokens_red = TokensOf(Team::RED),
                                   .team_tokens_green = TokensOf(Team::GREEN),
                                   .team_tokens_blue = TokensOf(Team::BLUE),
                                   .next_start_at = NextStart(),
                                   .ends_at = End(),
                                   .teams_unlocked = _state.started_at != 0};
        _session.SendIfChanged(status);
        // The client judges whether the competition is over only when a status arrives.
        if (std::exchange(_wasRunning, IsRunning()) && !IsRunning())
            _session.Send(status);

        _session.SendIfChanged(S2CTeamRewardStatus{.reward_1 = _rules.challenge_1_reward,
                                                   .reward_2 = _rules.challenge_2_reward,
                                                   .reward_1_threshold = ThresholdOf(TeamRewardType::REWARD_1),
                                                   .reward_2_threshold = ThresholdOf(TeamRewardType::REWARD_2),
                                                   .final_reward_1st = _rules.result_1st_place_reward,
                                                   .final_reward_2nd = _rules.result_2st_place_reward,
                                                   .final_reward_3rd = _rules.result_3st_place_reward,
                                                   .reward_1_state = StateOf(TeamRewardType::REWARD_1),
                                                   .reward_2_state = StateOf(TeamRewardType::REWARD_2),
                                                   .final_reward_state = StateOf(TeamRewardType::FINAL_REWARD)});
    }

    void OnMatchEnded(MatchResult& result) override {
        if (!IsRunning() || _profile.team == Team::NO_TEAM || result.Mode != GameMode::RANKED_PVP)
            return;
        // Adding to the original would change the reward for everyone else who holds it. The copy
        // still shares its lists, but only a number changes here.
        result.Reward = MakeRef<RewardContent>(*result.Reward);
        result.Reward->team_tokens += _content.team_tokens_per_round * result.RoundsWon;
    }

private:
    struct State {
        /// 0 until teams are unlocked.
        WIRE_FIELD(0, int64_t, started_at);
        /// Tokens a day, in the order of `AllTeams`.
        WIRE_FIELD(1, List<int>, pace);
        WIRE_FIELD(2, List<TeamRewardType>, claimed);
    };

    int64_t End() const { return _state.started_at + _rules.competition_duration_days * Day; }
    // Later than End when the competition is shorter than a week. With a duration of 5 days, the
    // final reward can be claimed during the 2 days in between.
    int64_t NextStart() const { return _state.started_at + 7 * Day; }
    bool IsRunning() const { return _session.Now() < End(); }

    int TokensOf(Team team) const {
        const int index = static_cast<int>(std::ranges::find(AllTeams, team) - AllTeams.begin());
        // NO_TEAM is not in AllTeams, so its index is 3 and it gets 0 tokens. An empty pace gives
        // 0 for each team.
        if (index >= _state.pace.Count())
            return 0;
        // They have half a day's start, so that the standings never open empty.
        const int64_t elapsed = std::clamp(_session.Now(), _state.started_at, End()) - _state.started_at + Day / 2;
        // A pace of 20 gives 20 * 43200 / 86400 = 10 at the start and 30 a day later. Multiplying
        // first keeps the part of a day that has passed. The time is cut off at End, so the other
        // members earn nothing after it.
        return static_cast<int>(_state.pace[index] * elapsed / Day) +
               (team == _profile.team ? _profile.team_tokens : 0);
    }

    /// From 0. Of two teams with equal tokens the later one is ahead, as the client shows it.
    int Place() const {
        // Pairs compare by tokens first and then by position in AllTeams. With 30 tokens each,
        // GREEN is ahead of RED, so a player in RED is at place 1 if BLUE has fewer.
        const auto standing = [&](Team team) { return std::pair(TokensOf(team), std::ranges::find(AllTeams, team)); };
        return static_cast<int>(
            std::ranges::count_if(AllTeams, [&](Team team) { return standing(team) > standing(_profile.team); }));
    }

    // The points per player are scaled by the smallest team size: 10 players at 50 points make a
    // threshold of 500.
    int ThresholdOf(TeamRewardType reward) const {
        return _rules.min_players_in_team * (reward == TeamRewardType::REWARD_1
                                                 ? _rules.challenge_1_threshold_points_per_player
                                                 : _rules.challenge_2_threshold_points_per_player);
    }

    RewardState StateOf(TeamRewardType reward) const {
        if (_state.claimed.Contains(reward))
            return RewardState::CLAIMED;
        // The final reward depends on the end of the competition, the other two on the tokens of
        // the team. Those two can still be claimed after the end, until the next start.
        const bool isEarned =
            reward == TeamRewardType::FINAL_REWARD ? !IsRunning() : TokensOf(_profile.team) >= ThresholdOf(reward);
        return isEarned && _state.started_at != 0 && _profile.team != Team::NO_TEAM ? RewardState::CAN_BE_CLAIMED
                                                                                    : RewardState::LOCKED;
    }

    void Join(const C2SJoinTeam& request) {
        // Turns away values that are not one of the three teams, NO_TEAM among them. A player who
        // has joined stays in that team until the next competition.
        if (!IsRunning() || _profile.team != Team::NO_TEAM || std::ranges::count(AllTeams, request.team) == 0)
            return;
        _profile.team = request.team;
        GrantAndTell({request.team == Team::RED     ? _rules.join_reward_red
                      : request.team == Team::GREEN ? _rules.join_reward_green
                                                    : _rules.join_reward_blue});
    }

    void Claim(const C2SClaimTeamReward& request) {
        const TeamRewardType reward = request.reward_type;
        // An undeclared value from the client must not get past this point, since the code below
        // treats whatever is not REWARD_1 or FINAL_REWARD as the second challenge.
        if (!IsDeclared(reward) || StateOf(reward) != RewardState::CAN_BE_CLAIMED)
            return;
        // Noted before the grant, so that StateOf answers CLAIMED to a repeated request.
        _state.claimed.push_back(reward);
        if (reward != TeamRewardType::FINAL_REWARD)
            return GrantAndTell(
                {reward == TeamRewardType::REWARD_1 ? _rules.challenge_1_reward : _rules.challenge_2_reward});

        const List<Ref<RewardContent>> prizes{_rules.result_1st_place_reward, _rules.result_2st_place_reward,
                                              _rules.result_3st_place_reward};
        _profile.stats->team_won += Place() == 0;
        // For a player in a team at most two teams can be ahead, so the place is 0, 1 or 2 and
        // picks the prize directly.
        GrantAndTell({prizes[std::min(Place(), 2)]});
    }

    /// What the last one still owes is paid first.
    void StartCompetition() {
        // Claim ignores whatever is locked or already claimed, so each type can be tried. It reads
        // the old start, team and tokens, which is why it runs before the reset. Before the very
        // first competition started_at is 0 and nothing is paid.
        for (const TeamRewardType reward : EnumValues<TeamRewardType>())
            Claim({.reward_type = reward});
        // This also empties pace and claimed, so the loop below draws a new pace for each team.
        _state = {.started_at = _session.Now()};
        while (_state.pace.size() < AllTeams.size())
            _state.pace.push_back(_dice.Between(12, 24));
        _profile.team = Team::NO_TEAM;
        _profile.team_tokens = 0;
    }

    const TeamsSettings& _rules = *_meta.teams_settings;
    State& _state = Saved<State>("teams");
    bool _wasRunning = false;
};

} // namespace

std::unique_ptr<Feature> MakeTeams(Session& session) {
    return std::make_unique<Teams>(session);
}

} // namespace Standin
