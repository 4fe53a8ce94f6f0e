/*
 * Turns the server's boss status into graph outputs, splits a boss's data into outputs, and sends
 * the request that starts a boss battle. One status message refreshes the whole of
 * ServerBossStatusNode in the global scope, including the boss itself, which is looked up by id in
 * a collection. BossDataNode instead publishes in the scope that its boss arrived with. The battle
 * request takes its difficulty from a field and its ad flag from the port that was activated.
 */
#include "flow/server/BossNodes.h"

#include "protocol/messages/Bosses.h"

namespace Nodes::inline Bosses {

void ServerBossStatusNode::Describe(TypeBuilder<ServerBossStatusNode>& type) {
    // Required because OnMessage dereferences the collection without a check of its own. The
    // fields after it are outputs that OnMessage fills.
    type.Field("BossCollectionData", &ServerBossStatusNode::BossCollectionData).Required();
    type.Field("Unlocked", &ServerBossStatusNode::Unlocked);
    type.Field("Id", &ServerBossStatusNode::Id);
    type.Field("Boss", &ServerBossStatusNode::Boss);
    type.Field("NextUpdate", &ServerBossStatusNode::NextUpdate);
    type.Field("RewardEasy", &ServerBossStatusNode::RewardEasy);
    type.Field("RewardNormal", &ServerBossStatusNode::RewardNormal);
    type.Field("RewardHard", &ServerBossStatusNode::RewardHard);
    type.Field("PlayerCompletedEasy", &ServerBossStatusNode::PlayerCompletedEasy);
    type.Field("PlayerCompletedNormal", &ServerBossStatusNode::PlayerCompletedNormal);
    type.Field("PlayerCompletedHard", &ServerBossStatusNode::PlayerCompletedHard);
    type.Field("AttemptsEasy", &ServerBossStatusNode::AttemptsEasy);
    type.Field("AttemptsNormal", &ServerBossStatusNode::AttemptsNormal);
    type.Field("AttemptsHard", &ServerBossStatusNode::AttemptsHard);
    type.Field("NoAttemptsEasy", &ServerBossStatusNode::NoAttemptsEasy);
    type.Field("NoAttemptsNormal", &ServerBossStatusNode::NoAttemptsNormal);
    type.Field("NoAttemptsHard", &ServerBossStatusNode::NoAttemptsHard);
}

void ServerBossStatusNode::OnMessage(const Protocol::S2CBossStatus& message) {
    const Board::Scope& global = Board::Scope::Global;
    // The flags go through SetActive, so a later message can switch them off again; the plain
    // values are just activated with what the message holds.
    Unlocked.SetActive(global, message.bosses_unlocked);
    Id.ActivateGlobal(message.current_boss_id);
    NextUpdate.ActivateGlobal(message.next_boss_utc_timestamp);
    Boss.ActivateGlobal(BossCollectionData->GetById(message.current_boss_id));
    RewardEasy.ActivateGlobal(message.reward_easy);
    RewardNormal.ActivateGlobal(message.reward_normal);
    RewardHard.ActivateGlobal(message.reward_hard);
    PlayerCompletedEasy.SetActive(global, message.completed_easy);
    PlayerCompletedNormal.SetActive(global, message.completed_normal);
    PlayerCompletedHard.SetActive(global, message.completed_hard);
    AttemptsEasy.ActivateGlobal(message.attempts_remaining_easy);
    AttemptsNormal.ActivateGlobal(message.attempts_remaining_normal);
    AttemptsHard.ActivateGlobal(message.attempts_remaining_hard);
    // Derived here from the same counts that the Attempts outputs carry: 2 attempts left keeps the
    // flag off, 0 turns it on, and a negative count is treated like 0.
    NoAttemptsEasy.SetActive(global, message.attempts_remaining_easy <= 0);
    NoAttemptsNormal.SetActive(global, message.attempts_remaining_normal <= 0);
    NoAttemptsHard.SetActive(global, message.attempts_remaining_hard <= 0);
}

void BossDataNode::Describe(TypeBuilder<BossDataNode>& type) {
    type.Field("Id", &BossDataNode::Id);
    type.Field("LocalizedName", &BossDataNode::LocalizedName);
    type.Field("EasyModifiers", &BossDataNode::EasyModifiers);
    type.Field("NormalModifiers", &BossDataNode::NormalModifiers);
    type.Field("HardModifiers", &BossDataNode::HardModifiers);
}

void BossDataNode::OnValue(const Board::Scope& scope, const Ref<Data::BossData>& boss) {
    Id.Activate(scope, boss->Id());
    LocalizedName.Activate(scope, boss->LocalizeDisplayName);
    EasyModifiers.Activate(scope, boss->EasyDifficultyModifiers);
    // The boss data says "medium" where this node says "normal"; both mean the middle difficulty.
    NormalModifiers.Activate(scope, boss->MediumDifficultyModifiers);
    HardModifiers.Activate(scope, boss->HardDifficultyModifiers);
}

void ServerStartBossBattleNode::Describe(TypeBuilder<ServerStartBossBattleNode>& type) {
    type.Port("Start", StartPort);
    type.Port("WatchedAd", WatchedAdPort);
    type.Field("Difficulty", &ServerStartBossBattleNode::Difficulty);
}

void ServerStartBossBattleNode::OnPortActivated(const Board::Scope&, int port, const Value&) {
    // Both ports send the same request and differ in one flag: port 0 (Start) gives watched_ad =
    // false, port 1 (WatchedAd) gives true.
    Server::SendToServer(Protocol::C2SStartBossBattle{.difficulty = Difficulty, .watched_ad = port == WatchedAdPort});
}

} // namespace Nodes::inline Bosses
