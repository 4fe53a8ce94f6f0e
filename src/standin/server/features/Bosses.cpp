/*
 * Keeps one player's boss, the time of the next roll, the attempts left and the difficulties won,
 * all in a single saved state. Roll replaces that state, either on a tick once the time has come
 * or on a cheat request. Fight spends an attempt and starts the match, and OnMatchEnded notes the
 * win or empties the reward. Report and Fight index the attempts directly, so a roll has to come
 * before them.
 */
#include "protocol/messages/Bosses.h"
#include "protocol/messages/Cheats.h"
#include "standin/server/features/Matches.h"

namespace Standin {
namespace {

using namespace Protocol;

// The order matters: a position here is also the index into the attempts and the boss's instances,
// and the number of the requested difficulty.
constexpr std::array Modes{GameMode::BOSS_BATTLE_EASY, GameMode::BOSS_BATTLE_MEDIUM, GameMode::BOSS_BATTLE_HARD};

/// The boss of the day. Each difficulty has a few attempts, more for watching an advertisement, and pays once.
class Bosses final : public Feature {
public:
    explicit Bosses(Session& session) : Feature(session) {
        Handle(&Bosses::Fight);
        Handle<C2SCheatRollBoss>([this](auto&) { Roll(); });
    }

    void OnTick() override {
        // A list of the wrong size, such as the empty one of a new state, forces a roll whatever
        // the time.
        if (_session.Now() >= _state.next_at || _state.attempts.size() != Modes.size())
            Roll();
    }

    void Report() override {
        _session.SendIfChanged(S2CBossStatus{
            .current_boss_id = _state.boss,
            .next_boss_utc_timestamp = _state.next_at,
            .reward_easy = ContentOf(RewardMetaId::BOSS_BATTLE_EASY),
            .reward_normal = ContentOf(RewardMetaId::BOSS_BATTLE_NORMAL),
            .reward_hard = ContentOf(RewardMetaId::BOSS_BATTLE_HARD),
            .attempts_remaining_easy = _state.attempts[0],
            .attempts_remaining_normal = _state.attempts[1],
            .attempts_remaining_hard = _state.attempts[2],
            .completed_easy = _state.won.Contains(Modes[0]),
            .completed_normal = _state.won.Contains(Modes[1]),
            .completed_hard = _state.won.Contains(Modes[2]),
            .bosses_unlocked = IsUnlocked(TrophyRoadItemType::UNLOCK_BOSSES),
        });
    }

    void OnMatchEnded(MatchResult& result) override {
        if (result.Outcome != PlayerOutcome::VICTORY || std::ranges::count(Modes, result.Mode) == 0)
            return;
        // Repeated wins count here too; only the reward is limited to the first win since the last
        // roll.
        ++_profile.stats->bosses_defeated;
        if (_state.won.Contains(result.Mode))
            result.Reward = RewardContent::WithEmptyLists();
        else
            _state.won.push_back(result.Mode);
    }

private:
    struct State {
        WIRE_FIELD(0, BossMetaId, boss);
        WIRE_FIELD(1, int64_t, next_at);
        /// By difficulty.
        WIRE_FIELD(2, List<int>, attempts);
        WIRE_FIELD(3, List<GameMode>, won);
    };

    void Roll() {
        const BossSettings& settings = *_meta.boss_settings;
        // The initialiser leaves out won, which becomes empty, so each difficulty can pay again.
        // The pick may land on the same boss as before.
        _state = {.boss = _dice.Pick(*_meta.bosses)->id,
                  .next_at = _session.Now() + settings.boss_update_interval_seconds,
                  .attempts = {settings.attempts_easy, settings.attempts_normal, settings.attempts_hard}};
    }

    /// Works before bosses are unlocked too, because the cheat menu sends the same request.
    void Fight(const C2SStartBossBattle& request) {
        Matches& matches = _session.Get<Matches>();
        // The difficulty comes from the client and becomes an index below, so an undeclared value
        // has to be dropped first.
        if (matches.Current() || !IsDeclared(request.difficulty))
            return;
        const int index = static_cast<int>(request.difficulty);
        // A watched advertisement stands in for an attempt, so the count is neither checked nor
        // lowered.
        if (!request.watched_ad) {
            Require(_state.attempts[index] > 0, ErrorCode::NOT_ENOUGH_BOSS_ATTEMPTS);
            --_state.attempts[index];
        }
        const BossMeta& boss = *FindBy(_meta.bosses, &BossMeta::id, _state.boss);
        const std::array instances{boss.easy, boss.medium, boss.hard};
        matches.Start(Modes[index], {.Profile = _content.boss_keeper.ToProfile(_session.Locale()),
                                     .Placements = *instances[index]->placements,
                                     .Skill = _content.bot_skill});
    }

    // A reference, so changes made through it reach the saved state without a separate write here.
    State& _state = Saved<State>("bosses");
};

} // namespace

// The class is local to its source file, so other code creates it through this function.
std::unique_ptr<Feature> MakeBosses(Session& session) {
    return std::make_unique<Bosses>(session);
}

} // namespace Standin
