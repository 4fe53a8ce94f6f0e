/*
 * Carries the team competition between server and board. A status message is turned into three
 * standings, sorted by rank and published globally together with the player's own team and the
 * phase of the competition; a reward message is passed on field by field. In the other direction,
 * an activated port is looked up in a table and sent as a request to join a team or claim a
 * reward. The port numbers given in Describe and the order of these tables must therefore agree.
 */
#include "meta/teams/ServerTeamNodes.h"

#include "framework/utils/DateTimeUtils.h"
#include "meta/teams/TeamNodes.h"

namespace Teams {

using Nodes::Server::SendToServer;
using Protocol::Team, Protocol::TeamRewardType;

namespace {

// Used twice: to find the team behind a join port, and to name the token counts in
// ServerTeamStatusNode::OnMessage. Reordering it affects both.
constexpr std::array TeamsByPort{Team::RED, Team::GREEN, Team::BLUE};
// Indexed by the port numbers that ServerClaimTeamRewardNode describes.
constexpr std::array RewardsByPort{TeamRewardType::REWARD_1, TeamRewardType::REWARD_2, TeamRewardType::FINAL_REWARD};

} // namespace

void ServerTeamStatusNode::Describe(TypeBuilder<ServerTeamStatusNode>& type) {
    type.Field("Unlocked", &ServerTeamStatusNode::Unlocked);
    type.Field("Rank1Team", &ServerTeamStatusNode::Rank1Team);
    type.Field("Rank2Team", &ServerTeamStatusNode::Rank2Team);
    type.Field("Rank3Team", &ServerTeamStatusNode::Rank3Team);
    type.Field("PlayerTeam", &ServerTeamStatusNode::PlayerTeam);
    type.Field("NextUpdateAt", &ServerTeamStatusNode::NextUpdateAt);
    type.Field("EndsAt", &ServerTeamStatusNode::EndsAt);
    type.Field("IsActive", &ServerTeamStatusNode::IsActive);
    type.Field("IsCompleted", &ServerTeamStatusNode::IsCompleted);
}

// The leader's count is passed as the maximum, so 30 tokens against a leader with 40 give 0.75 and
// the leader itself gets 1. When no team has tokens yet, the zero check avoids a division by zero
// and every bar stays at 0.
float ServerTeamStatusNode::Progress(int teamTokens, int maxTokens) {
    if (maxTokens == 0)
        return 0;
    return teamTokens >= maxTokens ? 1 : static_cast<float>(teamTokens) / static_cast<float>(maxTokens);
}

// Each rank is 1 plus the number of values that beat it. Every pair is compared once with >= and
// once with the opposite >, so exactly one side of it loses and the ranks are always 1, 2 and 3
// without repeats. For 10, 30, 30 the result is 3, 2, 1.
std::array<int, 3> ServerTeamStatusNode::Rank3(int x, int y, int z) {
    return {1 + (y >= x) + (z >= x), 1 + (x > y) + (z >= y), 1 + (x > z) + (y > z)};
}

void ServerTeamStatusNode::OnMessage(const Protocol::S2CTeamStatus& status) {
    const Board::Scope& global = Board::Scope::Global;
    Unlocked.SetActive(global, status.teams_unlocked);

    // Must keep the order of TeamsByPort, because the loop below pairs the two by index.
    const std::array tokens{status.team_tokens_red, status.team_tokens_green, status.team_tokens_blue};
    const std::array ranks = Rank3(tokens[0], tokens[1], tokens[2]);
    std::array<TeamTokens, 3> byRank;
    // Stays at its defaults, with no tokens and rank 1, if the player's team is none of the three.
    // It is published even then.
    TeamTokens own;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const TeamTokens standing{TeamsByPort[i], tokens[i], Progress(tokens[i], std::ranges::max(tokens)), ranks[i]};
        // Relies on Rank3 giving distinct ranks from 1 to 3; with a shared rank one standing would
        // overwrite another and leave a slot at its defaults.
        byRank[standing.Rank - 1] = standing;
        if (standing.Team == status.player_team)
            own = standing;
    }
    Rank1Team.ActivateGlobal(byRank[0]);
    Rank2Team.ActivateGlobal(byRank[1]);
    Rank3Team.ActivateGlobal(byRank[2]);
    PlayerTeam.ActivateGlobal(own);
    NextUpdateAt.ActivateGlobal(status.next_start_at);
    EndsAt.ActivateGlobal(status.ends_at);

    const double now = HVUtils::DateTimeUtils::ServerUtcNowTimestamp();
    const auto endsAt = static_cast<double>(status.ends_at);
    IsActive.SetActive(global, now < endsAt);
    // Covers the pause between the end of one competition and the start of the next. With an end
    // at 100 and a next start at 150, a server time of 120 turns this on and IsActive off.
    IsCompleted.SetActive(global, endsAt < now && now < static_cast<double>(status.next_start_at));
}

void ServerTeamTokensRewardStatusNode::Describe(TypeBuilder<ServerTeamTokensRewardStatusNode>& type) {
    type.Field("Reward1", &ServerTeamTokensRewardStatusNode::Reward1);
    type.Field("Reward2", &ServerTeamTokensRewardStatusNode::Reward2);
    type.Field("Reward1State", &ServerTeamTokensRewardStatusNode::Reward1State);
    type.Field("Reward2State", &ServerTeamTokensRewardStatusNode::Reward2State);
    type.Field("Reward1Threshold", &ServerTeamTokensRewardStatusNode::Reward1Threshold);
    type.Field("Reward2Threshold", &ServerTeamTokensRewardStatusNode::Reward2Threshold);
    type.Field("FinalReward1", &ServerTeamTokensRewardStatusNode::FinalReward1);
    type.Field("FinalReward2", &ServerTeamTokensRewardStatusNode::FinalReward2);
    type.Field("FinalReward3", &ServerTeamTokensRewardStatusNode::FinalReward3);
    type.Field("FinalRewardState", &ServerTeamTokensRewardStatusNode::FinalRewardState);
}

void ServerTeamTokensRewardStatusNode::OnMessage(const Protocol::S2CTeamRewardStatus& status) {
    Reward1.ActivateGlobal(status.reward_1);
    Reward2.ActivateGlobal(status.reward_2);
    Reward1State.ActivateGlobal(status.reward_1_state);
    Reward2State.ActivateGlobal(status.reward_2_state);
    Reward1Threshold.ActivateGlobal(status.reward_1_threshold);
    Reward2Threshold.ActivateGlobal(status.reward_2_threshold);
    FinalReward1.ActivateGlobal(status.final_reward_1st);
    FinalReward2.ActivateGlobal(status.final_reward_2nd);
    FinalReward3.ActivateGlobal(status.final_reward_3rd);
    FinalRewardState.ActivateGlobal(status.final_reward_state);
}

void ServerJoinTeamNode::Describe(TypeBuilder<ServerJoinTeamNode>& type) {
    // The numbers are indexes into TeamsByPort, so Green at 1 sends Team::GREEN.
    type.Port("Red", 0);
    type.Port("Green", 1);
    type.Port("Blue", 2);
}

void ServerJoinTeamNode::OnPortActivated(const Board::Scope&, int port, const Value&) {
    // Keeps the index inside the table; an unknown port sends nothing.
    if (port >= 0 && port < std::ssize(TeamsByPort))
        SendToServer(Protocol::C2SJoinTeam{.team = TeamsByPort[port]});
}

void ServerClaimTeamRewardNode::Describe(TypeBuilder<ServerClaimTeamRewardNode>& type) {
    // The numbers are indexes into RewardsByPort, so FinalReward at 2 claims
    // TeamRewardType::FINAL_REWARD.
    type.Port("Reward1", 0);
    type.Port("Reward2", 1);
    type.Port("FinalReward", 2);
}

void ServerClaimTeamRewardNode::OnPortActivated(const Board::Scope&, int port, const Value&) {
    if (port >= 0 && port < std::ssize(RewardsByPort))
        SendToServer(Protocol::C2SClaimTeamReward{.reward_type = RewardsByPort[port]});
}

} // namespace Teams
