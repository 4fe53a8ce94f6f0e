/*
 * Walks the player through a list of rewards, one per local day, with a count of claimed days and
 * the time when the next one opens. Only a claim moves that time, so days away neither skip a
 * reward nor pile up several.
 */
#include "protocol/messages/Cheats.h"
#include "protocol/messages/Rewards.h"
#include "standin/server/features/Feature.h"

namespace Standin {
namespace {

using namespace Protocol;

/// One reward for each of the player's calendar days. A missed day loses nothing, and a full calendar starts over.
class DailyRewards final : public Feature {
public:
    explicit DailyRewards(Session& session) : Feature(session) {
        Handle(&DailyRewards::Claim);
        Handle<C2SCheatDailyRewardsNext>([this](auto&) { _state.next_at = 0; });
        Handle<C2SCheatDailyRewardsReset>([this](auto&) { _state = {}; });
    }

    void OnTick() override {
        _state.unlocked |= IsUnlocked(TrophyRoadItemType::UNLOCK_DAILY_REWARDS);
        // Waits until the next reward is due, so that a finished calendar shows every day as
        // claimed until then.
        if (IsDue() && _state.claimed >= _meta.daily_rewards->Count())
            _state.claimed = 0;
    }

    void Report() override {
        const auto fill = [&](DailyRewardItem& item, int day) {
            item = {.id = DailyRewardId(day), .state = StateOf(day)};
        };
        // The bool adds a day that is open but not yet claimed: 3 claimed and one due give a
        // progress of 4.
        _session.SendIfChanged(S2CDailyRewardsStatus{.progress = _state.claimed + IsDue(),
                                                     .next_at = _state.next_at,
                                                     .items = Reused(_days, _meta.daily_rewards->Count(), fill),
                                                     .unlocked = _state.unlocked});
    }

private:
    struct State {
        /// It stays so when the crowns fall again.
        WIRE_FIELD(0, bool, unlocked);
        WIRE_FIELD(1, int, claimed);
        WIRE_FIELD(2, int64_t, next_at);
    };

    bool IsDue() const { return _state.unlocked && _session.Now() >= _state.next_at; }

    RewardState StateOf(int day) const {
        // With 3 claimed, days 0 to 2 are CLAIMED, day 3 can be claimed once due, and later days
        // are LOCKED.
        if (day < _state.claimed)
            return RewardState::CLAIMED;
        return day == _state.claimed && IsDue() ? RewardState::CAN_BE_CLAIMED : RewardState::LOCKED;
    }

    void Claim(const C2SDailyRewardsClaim& request) {
        if (StateOf(request.id->value) != RewardState::CAN_BE_CLAIMED)
            return;
        // The check above leaves just the day whose index equals the claimed count, so the reward
        // must be read before the count moves on.
        GrantAndTell({(*_meta.daily_rewards)[_state.claimed]});
        ++_state.claimed;
        _state.next_at = _session.NextLocalTime({});
    }

    State& _state = Saved<State>("daily-rewards");
    Ref<List<Ref<DailyRewardItem>>> _days;
};

} // namespace

std::unique_ptr<Feature> MakeDailyRewards(Session& session) {
    return std::make_unique<DailyRewards>(session);
}

} // namespace Standin
