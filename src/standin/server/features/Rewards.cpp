/*
 * Pays out rewards that were set aside in the profile, and rewards for promo codes. Claim empties
 * the profile's list and grants everything in it at once, while Redeem checks a code against the
 * configured ones and notes it in the saved state so that it works once.
 */
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Profile.h"
#include "standin/server/features/Feature.h"

namespace Standin {
namespace {

using namespace Protocol;

/// Rewards that wait to be claimed, and promo codes.
class Rewards final : public Feature {
public:
    explicit Rewards(Session& session) : Feature(session) {
        Handle(&Rewards::Claim);
        Handle(&Rewards::Redeem);
    }

    void Report() override {
        _session.SendIfChanged(S2CUnclaimedRewardsStatus{.rewards = Reused(_unclaimed, _profile.unclaimed_rewards)});
    }

private:
    struct State {
        WIRE_FIELD(0, List<PromocodeId>, used_promocodes);
    };

    void Claim(const C2SClaimUnclaimedRewards&) {
        List<Ref<RewardContent>> rewards;
        // The list is emptied before anything is granted, so a second request finds nothing to
        // claim.
        for (const RewardMetaId id : std::exchange(_profile.unclaimed_rewards, {}))
            rewards.push_back(ContentOf(id));
        if (!rewards.empty())
            GrantAndTell(rewards);
    }

    void Redeem(const C2SActivatePromocode& request) {
        // Spaces around the code and lower case do not matter: " abc " becomes "ABC".
        const PromocodeId id(Strings::ToUpper(Strings::Trim(*request.promocode->value)));
        const Ref<PromocodeMeta> code = FindBy(_meta.promocodes, &PromocodeMeta::id, Required<PromocodeId>(id));
        const int64_t now = _session.Now();
        // The code works from since on and up to, but not including, until. An until of 0 means
        // that it has no end.
        Require(code && code->since <= now && (code->until == 0 || now < code->until) &&
                    !_state.used_promocodes.Contains(id),
                ErrorCode::INVALID_PROMOCODE);
        _state.used_promocodes.push_back(id);
        GrantAndTell({code->reward});
    }

    State& _state = Saved<State>("rewards");
    Ref<List<RewardMetaId>> _unclaimed;
};

} // namespace

std::unique_ptr<Feature> MakeRewards(Session& session) {
    return std::make_unique<Rewards>(session);
}

} // namespace Standin
