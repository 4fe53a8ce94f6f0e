#include "protocol/messages/Cheats.h"
#include "protocol/messages/Leaderboards.h"
#include "protocol/messages/Rewards.h"
#include "standin/server/features/Feature.h"

namespace Standin {
namespace {

using namespace Protocol;

/// The stops that crowns lead to, and the leagues that some of them open. Each stop pays once. A stop that opens a
/// feature or a league is passed as soon as the crowns reach it, since that is when the feature opens: it leaves
/// nothing to claim.
class TrophyRoad final : public Feature {
public:
    explicit TrophyRoad(Session& session) : Feature(session) {
        Handle(&TrophyRoad::Claim);
        Handle<C2SUpdateSeenLeagueStatus>([this](auto&) { _state.seen_league = _profile.league; });
        Handle<C2SCheatTrophyRoadResetClaims>([this](auto&) { _state.claimed.clear(); });
    }

    void OnTick() override {
        Pass([](const TrophyRoadItemMeta& stop) { return stop.type != TrophyRoadItemType::REWARD; });
    }

    void Report() override {
        _session.SendIfChanged(
            S2CTrophyRoadStatus{.crowns = _profile.crowns, .claimed = Reused(_claimed, _state.claimed)});
        _session.SendIfChanged(
            S2CLeagueStatus{.current_league = _profile.league, .last_seen_league = _state.seen_league});
    }

private:
    struct State {
        WIRE_FIELD(0, List<TrophyRoadItemId>, claimed);
        WIRE_FIELD(1, std::optional<LeagueMetaId>, seen_league);
    };

    void Claim(const C2STrophyRoadClaimAvailableItems&) {
        Pass([](const TrophyRoadItemMeta&) { return true; });
    }

    /// Claims each stop that the crowns have reached and that the filter takes, and grants what they bring.
    template <class Filter>
    void Pass(Filter takes) {
        List<Ref<RewardContent>> rewards;
        for (const Ref<TrophyRoadItemMeta>& stop : *_meta.trophy_road_items) {
            if (stop->required > _profile.crowns || _state.claimed.Contains(*stop->id) || !takes(*stop))
                continue;
            _state.claimed.push_back(*stop->id);
            if (stop->reward)
                rewards.push_back(stop->reward);
            if (stop->league > _profile.league) {
                _profile.league = stop->league;
                if (const auto welcome = FindBy(_meta.leagues, &LeagueMeta::id, *stop->league)->join_reward_id)
                    rewards.push_back(ContentOf(*welcome));
            }
        }
        if (!rewards.empty())
            GrantAndTell(rewards);
    }

    State& _state = Saved<State>("trophy-road");
    Ref<List<TrophyRoadItemId>> _claimed;
};

} // namespace

std::unique_ptr<Feature> MakeTrophyRoad(Session& session) {
    return std::make_unique<TrophyRoad>(session);
}

} // namespace Standin
