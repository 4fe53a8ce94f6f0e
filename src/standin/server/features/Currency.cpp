/*
 * Restores one seed per cooldown up to a limit, and sends the gold and seeds on request or when
 * they change.
 */
#include "protocol/messages/Collection.h"
#include "standin/server/features/Feature.h"

namespace Standin {
namespace {

using namespace Protocol;

/// Gold, and the seeds that grow back.
class Currency final : public Feature {
public:
    explicit Currency(Session& session) : Feature(session) {
        Handle<C2SRequestCurrencyStatus>([this](auto&) { _session.Send(Status()); });
    }

    void OnTick() override {
        const ProfileSettings& settings = *_meta.profile_settings;
        std::optional<int64_t>& due = _state.next_seed_at;
        if (!due)
            due = _session.Now() + settings.seeds_restore_cooldown_seconds;
        // Catches up on time spent away: with a cooldown of 60, a due time of 100 and a clock at
        // 230, three seeds are added and the next is due at 280.
        for (; _profile.seeds < settings.max_restored_seeds && *due <= _session.Now(); ++_profile.seeds)
            *due += settings.seeds_restore_cooldown_seconds;
        // No timer runs at the limit, so the first seed spent starts a full cooldown. Seeds above
        // the limit are kept.
        if (_profile.seeds >= settings.max_restored_seeds)
            due.reset();
    }

    void Report() override { _session.SendIfChanged(Status()); }

private:
    struct State {
        WIRE_FIELD(0, std::optional<int64_t>, next_seed_at);
    };

    S2CCurrencyStatus Status() const {
        return {.gold = _profile.gold, .seeds = _profile.seeds, .next_seeds_at = _state.next_seed_at};
    }

    State& _state = Saved<State>("currency");
};

} // namespace

std::unique_ptr<Feature> MakeCurrency(Session& session) {
    return std::make_unique<Currency>(session);
}

} // namespace Standin
