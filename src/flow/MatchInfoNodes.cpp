/*
 * Splits match information that arrives on a port into separate outputs, so that a board can react
 * to a single fact. Two nodes choose among outputs by an enum, the game mode and the player's
 * outcome, and set them in the global scope. The other two read rules, from the meta data or from
 * a round, and answer in the scope they were called with.
 */
#include "flow/MatchInfoNodes.h"

#include "model/MetaData.h"

namespace Nodes {

void GameModeNode::Describe(TypeBuilder<GameModeNode>& type) {
    type.Field("FantasyMode", &GameModeNode::FantasyMode);
    type.Field("TutorialMode", &GameModeNode::TutorialMode);
    type.Field("PvpMode", &GameModeNode::PvpMode);
    type.Field("DuelMode", &GameModeNode::DuelMode);
    type.Field("BossBattleEasy", &GameModeNode::BossBattleEasy);
    type.Field("BossBattleNormal", &GameModeNode::BossBattleNormal);
    type.Field("BossBattleHard", &GameModeNode::BossBattleHard);
    type.Field("AnyBossBattle", &GameModeNode::AnyBossBattle);
}

// An activation without a value, with a value of another type or with an unknown mode leaves the
// outputs as they were. The last two are logged.
void GameModeNode::OnPortActivated(const Board::Scope&, int, const Value& arg) {
    using enum Protocol::GameMode;
    if (!arg.HasValue())
        return;
    const auto mode = arg.TryGet<Protocol::GameMode>();
    if (!mode)
        return Log::Warning("{0} activated with different arg type: {1}", Name(), arg.TypeName());
    switch (*mode) {
    case BOT_PRACTICE:
    case PVE_LADDER:
        // These modes are known but have no output of their own, so everything is turned off,
        // unlike the default case, which keeps the previous choice.
        return Select(nullptr);
    case RANKED_PVP:
        return Select(&PvpMode);
    case FANTASY:
        return Select(&FantasyMode);
    case FANTASY_DUEL:
        return Select(&DuelMode);
    case TUTORIAL:
        return Select(&TutorialMode);
    case BOSS_BATTLE_EASY:
        return Select(&BossBattleEasy, true);
    case BOSS_BATTLE_MEDIUM:
        // The protocol's medium difficulty goes to the output called Normal.
        return Select(&BossBattleNormal, true);
    case BOSS_BATTLE_HARD:
        return Select(&BossBattleHard, true);
    default:
        Log::Warning("Unknown GameMode {0}", *mode);
    }
}

// Compares addresses, so a null `chosen` matches none and turns all seven off. For
// BOSS_BATTLE_HARD, `BossBattleHard` is on and the other six are off. `AnyBossBattle` is kept out
// of the list because it is on together with one of them.
void GameModeNode::Select(const Board::Output* chosen, bool isBossBattle) {
    for (Board::Output* output :
         {&FantasyMode, &TutorialMode, &PvpMode, &DuelMode, &BossBattleEasy, &BossBattleNormal, &BossBattleHard})
        output->SetActive(Board::Scope::Global, output == chosen);
    AnyBossBattle.SetActive(Board::Scope::Global, isBossBattle);
}

void GameModeMetaNode::Describe(TypeBuilder<GameModeMetaNode>& type) {
    type.Field("Meta", &GameModeMetaNode::Meta).Required();
    type.Field("SurrenderAvailable", &GameModeMetaNode::SurrenderAvailable);
}

void GameModeMetaNode::OnValue(const Board::Scope& scope, const Protocol::GameMode& mode) {
    const Ref<Protocol::GameModeMeta> rules = Meta->GetGameMode(mode);
    // A mode without rules in the meta data counts as one that cannot be surrendered.
    SurrenderAvailable.SetActive(scope, rules && rules->players_can_surrender);
}

void RoundMetaNode::Describe(TypeBuilder<RoundMetaNode>& type) {
    type.Field("CanPlaceLeaders", &RoundMetaNode::CanPlaceLeaders);
    type.Field("SupersEnabled", &RoundMetaNode::SupersEnabled);
    type.Field("BuildTime", &RoundMetaNode::BuildTime);
    type.Field("BattleTime", &RoundMetaNode::BattleTime);
    type.Field("MaxUnitsOnField", &RoundMetaNode::MaxUnitsOnField);
    type.Field("MaxLeadersOnField", &RoundMetaNode::MaxLeadersOnField);
}

// The two flags switch their outputs on or off. The times and limits are passed on as values, and
// their outputs are activated even when the number is zero. `round` must not be null.
void RoundMetaNode::OnValue(const Board::Scope& scope, const Ref<Protocol::RoundMeta>& round) {
    CanPlaceLeaders.SetActive(scope, round->can_place_leader);
    SupersEnabled.SetActive(scope, round->supers_enabled);
    BuildTime.Activate(scope, round->build_phase_time);
    BattleTime.Activate(scope, round->max_battle_time);
    MaxUnitsOnField.Activate(scope, round->max_basic_units_on_field);
    MaxLeadersOnField.Activate(scope, round->max_leaders_on_field);
}

void PlayerOutcomeNode::Describe(TypeBuilder<PlayerOutcomeNode>& type) {
    type.Field("Draw", &PlayerOutcomeNode::Draw);
    type.Field("Victory", &PlayerOutcomeNode::Victory);
    type.Field("Defeat", &PlayerOutcomeNode::Defeat);
    type.Field("Surrender", &PlayerOutcomeNode::Surrender);
    type.Field("Left", &PlayerOutcomeNode::Left);
}

void PlayerOutcomeNode::OnPortActivated(const Board::Scope&, int, const Value& arg) {
    using enum Protocol::PlayerOutcome;
    // Clears the previous outcome first, so that at most one output is on afterwards.
    DeactivateOutputs(Board::Scope::Global);
    switch (arg.Get<Protocol::PlayerOutcome>()) {
    case DRAW:
        return Draw.ActivateGlobal();
    case VICTORY:
        return Victory.ActivateGlobal();
    case DEFEAT:
        return Defeat.ActivateGlobal();
    case SURRENDER:
        return Surrender.ActivateGlobal();
    case LEFT:
        return Left.ActivateGlobal();
    }
    // Reached by a value that has no case above. The outputs are already off by then.
    throw OutOfRangeError(Format("Unknown PlayerOutcome {}", arg));
}

} // namespace Nodes
