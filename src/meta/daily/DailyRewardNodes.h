/*
 * Declares the nodes of the daily reward calendar: one takes the server's status apart, one
 * describes a single day, and one sends a claim. A day from the first node's outputs is the kind
 * of value the second takes, and the id that the second puts out is what the third needs.
 */
#pragma once

#include "protocol/records/Rewards.h"
#include "toolkit/ServerNodes.h"

namespace Data {
class MetaData;
}

/// One day of the calendar.
class DailyRewardItemNode final : public Board::ValueNode<Ref<Protocol::DailyRewardItem>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<DailyRewardItemNode>& type);

    void Initialize() override;

    Handle<Data::MetaData> Meta;
    Board::Output Id;
    /// Counted from 1.
    Board::Output Number;
    Board::Output RewardContent;
    Board::Output IsClaimed;
    Board::Output CanBeClaimed;
    Board::Output IsLocked;

private:
    // Only stores the metadata; a day already shown gets its content when its value comes in
    // again.
    void OnMetaUpdated(const Ref<Protocol::PublicMeta>& meta) { _meta = meta; }
    void OnValue(const Board::Scope& scope, const Ref<Protocol::DailyRewardItem>& day) override;

    // Empty until the first update.
    Ref<Protocol::PublicMeta> _meta;
};

class ServerDailyRewardsClaimNode final : public Board::ValueNode<Protocol::DailyRewardId, Board::Mismatch::Ignore> {
    void OnValue(const Board::Scope&, const Protocol::DailyRewardId& id) override;
};

/// The calendar, whose last day holds the grand prize.
class ServerDailyRewardsStatusNode final : public Nodes::Server::MessageNode<Protocol::S2CDailyRewardsStatus> {
public:
    static void Describe(TypeBuilder<ServerDailyRewardsStatusNode>& type);

    Board::Output Unlocked;
    // In calendar order; off when there are no days.
    Board::Output ItemsExceptFinal;
    Board::Output FinalItem;
    Board::Output CurrentProgress;
    Board::Output MaxProgress;
    Board::Output HasSomethingToClaim;
    Board::Output ActiveAndHasRewards;
    Board::Output ForceShowPopup;

private:
    void OnMessage(const Protocol::S2CDailyRewardsStatus& status) override;
};
