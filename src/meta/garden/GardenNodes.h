/*
 * Declares the board nodes that present the player's lootboxes, from the whole collection down to
 * a single box. The selector works on groups, the group node takes one GardenLootboxGroup, and
 * LootboxNode takes one lootbox. The nodes share no state in code; groups and lootboxes are held
 * by Ref.
 */
#pragma once

#include "board/NodeBases.h"
#include "board/nodes/Receivers.h"
#include "model/catalogues/Lootboxes.h"

using LootboxList = List<Ref<Protocol::Lootbox>>;

/// The player's unopened lootboxes of one kind.
struct GardenLootboxGroup {
    // Read from the list on each call, so it cannot drift from the contents.
    int Count() const { return Lootboxes.Count(); }

    Protocol::LootboxMetaId Id{};
    LootboxList Lootboxes;
};

namespace Nodes {

/// Groups lootboxes in the catalogue's order and pages through the groups. Its outputs are global.
class GardenLootboxGroupSelectorNode final : public Board::Node {
public:
    // The port number is what tells the three inputs apart in the handlers, so the values must
    // stay distinct.
    static constexpr int LootboxesPort = 0, NextPort = 1, PrevPort = 2;

    static void Describe(TypeBuilder<GardenLootboxGroupSelectorNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    // The catalogue. In GardenLootboxGroup the same name means the player's own boxes.
    Handle<Data::LootboxCollectionData> Lootboxes;

    Board::Output CurrentGroup;
    Board::Output GroupSelectionAvailable;
    Board::Output NoLootboxes;

private:
    void Regroup(const LootboxList& lootboxes);
    void Page(int step);

    List<Ref<GardenLootboxGroup>> _groups;
    // Starts at 0 while _groups starts empty, so 0 is not a valid position until there is a group.
    int _currentGroupIndex = 0;
};

class GardenLootboxGroupNode final : public Board::ValueNode<Ref<GardenLootboxGroup>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<GardenLootboxGroupNode>& type);

    Handle<Data::LootboxCollectionData> Lootboxes;

    Board::Output Id;
    Board::Output Name;
    Board::Output Count;
    // Nothing in the group type rules out an empty list, so a first lootbox exists only when
    // Count() is above 0.
    Board::Output FirstLootbox;

private:
    void OnValue(const Board::Scope& scope, const Ref<GardenLootboxGroup>& group) override;
};

class LootboxNode final : public Board::ValueNode<Ref<Protocol::Lootbox>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<LootboxNode>& type);

    Handle<Data::LootboxCollectionData> Lootboxes;

    Board::Output Id;
    Board::Output MetaId;
    Board::Output Name;
    Board::Output Icon;
    Board::Output Prefab;
    Board::Output IsGolden;
    Board::Output IsNotGolden;

private:
    void OnValue(const Board::Scope& scope, const Ref<Protocol::Lootbox>& lootbox) override;
};

// Adds nothing to its base; it gives the lootbox version a type of its own that can be registered.
class LootboxReceiverNode final : public Board::BaseReceiverNode<Ref<Protocol::Lootbox>> {};

} // namespace Nodes
