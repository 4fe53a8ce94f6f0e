/*
 * Plays the part of a matchmaking queue whose opponents are bots. Enter notes the mode and the
 * time of the first update, OnPoll sends one or two updates and then starts the match through
 * Matches, and Leave ends the wait. Whether _mode is set tells whether the player is queued.
 */
#include "protocol/messages/Matchmaking.h"
#include "standin/server/features/Matches.h"

namespace Standin {
namespace {

using namespace Protocol;

/// The queue. After a short wait it finds one of the rivals whose crowns are nearest to the player's.
class Matchmaking final : public Feature {
public:
    explicit Matchmaking(Session& session) : Feature(session) {
        Handle(&Matchmaking::Enter);
        Handle<C2SStopMatchmaking>([this](auto&) { Leave(); });
    }

    void OnPoll() override {
        if (!_mode)
            return;
        Matches& matches = _session.Get<Matches>();
        // A match that was started in another way ends the wait.
        if (matches.Current())
            return Leave();
        if (Seconds() < _nextUpdateAt)
            return;
        // With one update left and a delay of 5 seconds, the update goes out at 5 and the match
        // starts at 10. Adding to the due time, not to the current one, keeps a late poll from
        // pushing back the rest.
        if (_updatesLeft-- > 0) {
            _nextUpdateAt += _meta.config->matchmaking_update_delay;
            return _session.Send(Counted(S2CMatchmakingUpdate{}, 2));
        }
        // Copied first, because Leave clears _mode.
        const GameMode mode = *_mode;
        Leave();
        matches.StartAgainstBot(mode, ChooseRival().ToProfile());
    }

private:
    void Enter(const C2SStartMatchmaking& request) {
        if (_mode || _session.Get<Matches>().Current())
            return;
        _mode = request.queue_type == QueueType::BOT_MATCH ? GameMode::BOT_PRACTICE : GameMode::RANKED_PVP;
        _updatesLeft = _dice.Between(1, 2);
        _nextUpdateAt = Seconds() + _meta.config->matchmaking_update_delay;
        _session.Send(Counted(S2CStartedMatchMaking{.queue_type = request.queue_type}, 1));
    }

    void Leave() {
        if (std::exchange(_mode, std::nullopt))
            _session.Send(S2CStoppedMatchMaking{});
    }

    template <class Message>
    Message Counted(Message message, int waiting) const {
        message.players_total = _content.rivals.Count() + 1;
        // The integer division keeps this even: 10 rivals give 10 / 4 * 2 = 4.
        message.players_in_battle = _content.rivals.Count() / 4 * 2;
        message.players_in_matchmaking = waiting;
        return message;
    }

    Rival ChooseRival() {
        // A copy, since sorting and cutting must not touch the shared list of rivals.
        List<Rival> rivals = _content.rivals;
        std::ranges::stable_sort(rivals, {}, [&](const Rival& one) { return std::abs(one.crowns - _profile.crowns); });
        rivals.resize(std::min(rivals.Count(), 4));
        return _dice.Pick(rivals);
    }

    double Seconds() const { return _session.World().Clock.Monotonic(); }

    std::optional<GameMode> _mode;
    int _updatesLeft = 0;
    double _nextUpdateAt = 0;
};

} // namespace

std::unique_ptr<Feature> MakeMatchmaking(Session& session) {
    return std::make_unique<Matchmaking>(session);
}

} // namespace Standin
