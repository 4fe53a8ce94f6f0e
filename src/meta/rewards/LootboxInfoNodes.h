/*
 * Declares board nodes that take a lootbox, or one of its looks, and offer its parts as separate
 * outputs. The two value nodes work through OnValue, once the input has the type they ask for,
 * while the receiver node only passes a look on to subscribers.
 */
#pragma once

#include "board/NodeBases.h"
#include "board/nodes/Receivers.h"
#include "meta/rewards/LootboxLooks.h"

// Nodes that split a lootbox, or one of its looks, into what a screen binds to.

namespace Nodes {

class RewardLootboxInfoNode final : public Board::ValueNode<Ref<RewardLootbox>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<RewardLootboxInfoNode>& type);

    Board::Output LootboxAppearances;
    Board::Output UnitInfo;
    Board::Output UnitCount;

private:
    void OnValue(const Board::Scope& scope, const Ref<RewardLootbox>& reward) override;
};

class LootboxAppearanceNode final : public Board::ValueNode<LootboxLook, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<LootboxAppearanceNode>& type);

    Board::Output Name;
    Board::Output NameColour;
    Board::Output EmergenceSound;
    Board::Output OpeningSound;

private:
    void OnValue(const Board::Scope& scope, const LootboxLook& look) override;
};

// Adds nothing to its base; it is the receiver type that LootboxAppearanceController subscribes
// to.
class LootboxAppearanceReceiverNode final : public Board::BaseReceiverNode<LootboxLook> {};

// Built on the plain Node rather than ValueNode, so it tells its ports apart itself and also
// handles their deactivation.
class LootboxRewardToShowNode final : public Board::Node {
public:
    static constexpr int MetaIdPort = 1;

    static void Describe(TypeBuilder<LootboxRewardToShowNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    Handle<Data::LootboxCollectionData> LootboxCollection;

    Board::Output Icon;
    Board::Output Name;
    /// Outlasts the input.
    Board::Output IsGolden;
};

} // namespace Nodes
