#pragma once

#include "board/NodeBases.h"
#include "engine/tasks/Task.h"

namespace Integration::Ads {

/// Shows an advertisement for every input, also while one is running, and pulses the input's value on one of its
/// outputs.
class ShowAdNode : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<ShowAdNode>& type);

    void OnPortActivated(const Board::Scope& scope, int, const Value& arg) final { Run(scope, arg); }

    Board::Output Success;
    Board::Output Fail;

private:
    virtual Task<> Show() = 0;
    /// What each of its log lines starts with.
    virtual std::string_view LogPrefix() const = 0;
    virtual std::string DescribeFailure(const std::string& error) const { return error; }

    Task<> Run(Board::Scope scope, Value arg);
};

class IronSourceShowRewardedVideoNode final : public ShowAdNode {
    Task<> Show() override;
    std::string_view LogPrefix() const override { return "[IronSourceShowRewardedVideoNode] "; }
};

class IronSourceShowInterstitialNode final : public ShowAdNode {
    Task<> Show() override;
    std::string_view LogPrefix() const override { return "[IronSourceShowInterstitialNode] "; }
    std::string DescribeFailure(const std::string& error) const override;
};

} // namespace Integration::Ads
