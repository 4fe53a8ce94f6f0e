/*
 * Declares the graph nodes around bosses: one that listens for the server's status, one that
 * unpacks a boss's data, and one that asks for a battle. The first two only publish to outputs,
 * and the third only sends. What became of a battle request has to be read from message nodes,
 * since the sending node has no outputs.
 */
#pragma once

#include "model/catalogues/Bosses.h"
#include "protocol/enums/Bosses.h"
#include "toolkit/ServerNodes.h"

namespace Nodes::inline Bosses {

/// The current boss, and how the player stands with it. "Normal" is the difficulty that the protocol calls medium.
class ServerBossStatusNode final : public Server::MessageNode<Protocol::S2CBossStatus> {
public:
    static void Describe(TypeBuilder<ServerBossStatusNode>& type);

    Board::Output Unlocked;
    Board::Output Id;
    Board::Output Boss;
    Board::Output NextUpdate;
    Board::Output RewardEasy;
    Board::Output RewardNormal;
    Board::Output RewardHard;
    Board::Output PlayerCompletedEasy;
    Board::Output PlayerCompletedNormal;
    Board::Output PlayerCompletedHard;
    Board::Output AttemptsEasy;
    Board::Output AttemptsNormal;
    Board::Output AttemptsHard;
    Board::Output NoAttemptsEasy;
    Board::Output NoAttemptsNormal;
    Board::Output NoAttemptsHard;
    // An input, unlike the members above: OnMessage uses it to turn the boss id from the message
    // into the object for Boss.
    Handle<Data::BossCollectionData> BossCollectionData;

private:
    void OnMessage(const Protocol::S2CBossStatus& message) override;
};

// Holds no state: OnValue copies the parts of the incoming boss to the outputs in the same scope.
class BossDataNode final : public Board::ValueNode<Ref<Data::BossData>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<BossDataNode>& type);

    Board::Output Id;
    Board::Output LocalizedName;
    Board::Output EasyModifiers;
    Board::Output NormalModifiers;
    Board::Output HardModifiers;

private:
    void OnValue(const Board::Scope& scope, const Ref<Data::BossData>& boss) override;
};

class ServerStartBossBattleNode final : public Board::ActionNode {
public:
    // Describe binds the port names to these numbers and OnPortActivated compares against them, so
    // the two must stay different.
    static constexpr int StartPort = 0;
    static constexpr int WatchedAdPort = 1;

    static void Describe(TypeBuilder<ServerStartBossBattleNode>& type);

    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    Protocol::BossDifficulty Difficulty{};
};

} // namespace Nodes::inline Bosses
