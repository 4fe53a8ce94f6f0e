/*
 * Breaks team values down for display. One node lights an output for the team it receives, one
 * unpacks a standing as ServerTeamStatusNode publishes it, and one computes the fill of the reward
 * bar from two thresholds and a value that arrive on separate ports.
 */
#include "meta/teams/TeamNodes.h"

namespace Teams {

void TeamNode::Describe(TypeBuilder<TeamNode>& type) {
    type.Field("NoTeam", &TeamNode::NoTeam);
    type.Field("RedTeam", &TeamNode::RedTeam);
    type.Field("GreenTeam", &TeamNode::GreenTeam);
    type.Field("BlueTeam", &TeamNode::BlueTeam);
    type.Field("AnyTeam", &TeamNode::AnyTeam);
}

void TeamNode::OnValue(const Board::Scope& scope, const Protocol::Team& team) {
    using enum Protocol::Team;
    // Clears the previous team first, so that a change from red to blue does not leave both lit.
    // An undeclared value then leaves every output off.
    DeactivateOutputs(scope);
    if (team == NO_TEAM) {
        NoTeam.Activate(scope);
    } else if (IsDeclared(team)) {
        (team == RED ? RedTeam : team == GREEN ? GreenTeam : BlueTeam).Activate(scope);
        AnyTeam.Activate(scope);
    }
}

void TeamTokensNode::Describe(TypeBuilder<TeamTokensNode>& type) {
    type.Field("Team", &TeamTokensNode::Team);
    type.Field("Tokens", &TeamTokensNode::Tokens);
    type.Field("Progress", &TeamTokensNode::Progress);
    type.Field("Rank", &TeamTokensNode::Rank);
}

void TeamTokensNode::OnValue(const Board::Scope& scope, const TeamTokens& standing) {
    Team.Activate(scope, standing.Team);
    Tokens.Activate(scope, standing.Tokens);
    Progress.Activate(scope, standing.Progress);
    Rank.Activate(scope, standing.Rank);
}

void TeamRewardProgressNode::Describe(TypeBuilder<TeamRewardProgressNode>& type) {
    type.Port("Threshold1", Threshold1Port);
    type.Port("Threshold2", Threshold2Port);
    type.Port("Value", ValuePort);
    type.Field("Threshold1Progress", &TeamRewardProgressNode::Threshold1Progress);
    type.Field("Threshold2Progress", &TeamRewardProgressNode::Threshold2Progress);
    type.Field("Progress", &TeamRewardProgressNode::Progress);
}

void TeamRewardProgressNode::OnPortActivated(const Board::Scope&, int port, const Value& arg) {
    if (port < Threshold1Port || port > ValuePort)
        return;
    // Inputs may come in any order, and each one recalculates the bar from the latest of all
    // three. Anything that is not a number counts as 0.
    _inputs[port] = Board::TryGetNumber(arg).value_or(0);
    Progress.ActivateGlobal(CalculateProgress());
}

// Maps the value piecewise onto the bar. With thresholds 100 and 300 placed at 0.3 and 0.7, a
// value of 50 gives 0.15, 200 gives 0.5, and 300 or more fills the bar.
float TeamRewardProgressNode::CalculateProgress() const {
    const auto [first, second, value] = _inputs;
    if (value < first)
        return Math::InverseLerp(0, first, value) * Threshold1Progress;
    // The first test has ruled out values below the first threshold, so the span between the two
    // is never empty here.
    if (value < second)
        return Math::Lerp(Threshold1Progress, Threshold2Progress, Math::InverseLerp(first, second, value));
    return 1;
}

} // namespace Teams
