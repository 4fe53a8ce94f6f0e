/*
 * Builds a league table from the player and the fixed rivals of the content, and works out what
 * each rival offers. Duel and Gather look the offer up again on the server's side through
 * FindOffering, then record the rival in the saved state, which uses up that offer. OnTick clears
 * these records when the period ends. The table is rebuilt for each report, so it must come out
 * the same while nothing has changed.
 */
#include "protocol/messages/Leaderboards.h"
#include "protocol/messages/Rewards.h"
#include "standin/server/features/Matches.h"

namespace Standin {
namespace {

using namespace Protocol;
using enum LeaderboardPlayerInteraction;

/// The player's league, filled with the rivals whose crowns belong in it. Those above can be duelled and those below
/// gathered from, each once a period. Also pays for sharing the game.
class Leaderboard final : public Feature {
public:
    explicit Leaderboard(Session& session) : Feature(session) {
        Handle<C2SLeaderboards>([this](auto&) { SendTable(); });
        Handle(&Leaderboard::Duel);
        Handle(&Leaderboard::Gather);
        Handle<C2SSocialClick>([this](auto&) {
            // The exchange returns the old value, so the first click pays and later ones do
            // nothing.
            if (!std::exchange(_state.has_shared, true))
                GrantAndTell({_meta.social_reward});
        });
    }

    void OnTick() override {
        // A new period empties both lists, as fields not named here take their defaults. The
        // sharing flag is carried over, or its reward could be earned once a period.
        if (_session.Now() >= _state.next_at)
            _state = {.next_at = _session.Now() + _rules.league_update_interval_seconds,
                      .has_shared = _state.has_shared};
    }

    void Report() override {
        if (_profile.league)
            _session.SendIfChanged(Table());
        _session.SendIfChanged(S2CSocialStatus{.reward_available = !_state.has_shared});
    }

private:
    struct State {
        WIRE_FIELD(0, int64_t, next_at);
        // The length of each list is also the count held against the period's limit.
        WIRE_FIELD(1, List<ProfileId>, duelled);
        WIRE_FIELD(2, List<ProfileId>, gathered);
        WIRE_FIELD(3, bool, has_shared);
    };

    void SendTable() {
        if (_profile.league)
            _session.Send(Table());
    }

    // Needs a league, so both callers check for one first.
    S2CLeaderboards Table() const {
        const auto table = LeaderboardInfo::WithEmptyLists();
        table->id = LeaderboardId("local");
        table->league = *_profile.league;
        List<Ref<LeaderboardPlayer>>& players = *table->players;
        players.push_back(MakeRef<LeaderboardPlayer>(LeaderboardPlayer{.profile = _profile.ToPublic()}));
        for (const Rival* rival : Rivals())
            players.push_back(MakeRef<LeaderboardPlayer>(
                LeaderboardPlayer{.profile = ProfileOf(*rival), .interaction = OfferOf(*rival)}));
        // The player was added first and the sort is stable, so they rank above rivals with equal
        // crowns. This agrees with OfferOf, which lets the player gather from those.
        std::ranges::stable_sort(players, std::greater(), [](const auto& player) { return player->profile->crowns; });
        for (int i = 0; i < players.Count(); ++i)
            players[i]->rank = i + 1;
        // The count is limited by rivals as well as by the rules: with 4 to gather from, a maximum
        // of 5 and 3 already gathered, 2 remain.
        const auto gardens =
            static_cast<int>(std::ranges::count(players, CAN_GATHER, [](auto& p) { return p->interaction; }));
        return {.game_mode = GameMode::RANKED_PVP,
                .leaderboard = table,
                .next_league_update_at = _state.next_at,
                .duels_count = _rules.duels_max - _state.duelled.Count(),
                .duels_max = _rules.duels_max,
                .gather_count = std::min(gardens, _rules.gather_max - _state.gathered.Count()),
                .gather_max = _rules.gather_max};
    }

    /// Those whose crowns lie where the trophy road keeps the player's league: from the crowns that promote to it up
    /// to those that promote to the next.
    List<const Rival*> Rivals() const {
        const auto promotion = [&](const std::optional<LeagueMetaId>& league) -> std::optional<int> {
            for (const Ref<TrophyRoadItemMeta>& stop : *_meta.trophy_road_items)
                if (league && stop->type == TrophyRoadItemType::LEAGUE_PROMOTION && stop->league == league)
                    return stop->required;
            return std::nullopt;
        };
        List<const Rival*> rivals;
        if (!_profile.league)
            return rivals;
        const Ref<LeagueMeta> league = FindBy(_meta.leagues, &LeagueMeta::id, *_profile.league);
        // Without a promotion step the league starts at 0 crowns, and without a next one it has no
        // upper end. With steps at 500 and 900, a rival with 500 belongs and one with 900 doesn't.
        const int least = promotion(_profile.league).value_or(0);
        const std::optional<int> next = league ? promotion(league->next_league) : std::nullopt;
        for (const Rival& rival : _content.rivals)
            if (rival.crowns >= least && (!next || rival.crowns < *next))
                rivals.push_back(&rival);
        return rivals;
    }

    /// With a line-up to look at, which is the same each time.
    Ref<PublicProfile> ProfileOf(const Rival& rival) const {
        const Ref<PublicProfile> profile = rival.ToProfile();
        profile->league = _profile.league;
        profile->deck = Deck::WithEmptyLists();
        const List<UnitBase> bases = _content.BasesOf(UnitType::BASIC);
        // The crowns choose the line-up, since a random one would change the table with every
        // report. With 250 crowns and 20 basic units, the deck takes indexes 10 to 14, and the
        // collection size is 5 + 250 / 100 = 7. At least one basic unit must exist.
        int next = rival.crowns;
        for (const SlotMetaId slot : {SlotMetaId::SLOT_4_2, SlotMetaId::SLOT_4_3, SlotMetaId::SLOT_3_1,
                                      SlotMetaId::SLOT_3_4, SlotMetaId::SLOT_2_2}) {
            const UnitMetaId unit = _content.FindUnit(bases[next++ % bases.Count()])->Meta->id;
            profile->deck->units->push_back(MakeRef<DeckUnit>(DeckUnit{.unit_id = unit, .slot_id = slot}));
        }
        profile->collection_size = profile->collection_level = profile->deck->units->Count() + rival.crowns / 100;
        return profile;
    }

    LeaderboardPlayerInteraction OfferOf(const Rival& rival) const {
        const ProfileId id = rival.ToProfile()->id;
        if (!_profile.league)
            return NO_INTERACTION;
        // A rival level with the player or below is never a duel. The timeout applies both to a
        // rival already gathered from and to all of them once the limit is reached.
        if (rival.crowns <= _profile.crowns)
            return _state.gathered.Contains(id) || _state.gathered.Count() >= _rules.gather_max ? GATHER_TIMEOUT
                                                                                                : CAN_GATHER;
        // Gathering is open in any league, but duels need one that allows them.
        if (const auto league = FindBy(_meta.leagues, &LeagueMeta::id, *_profile.league);
            !league || !league->duels_allowed)
            return NO_INTERACTION;
        return _state.duelled.Contains(id) || _state.duelled.Count() >= _rules.duels_max ? DUEL_TIMEOUT : CAN_DUEL;
    }

    /// Null unless that is what the rival offers.
    const Rival* FindOffering(const ProfileId& id, LeaderboardPlayerInteraction offer) const {
        // Searches the player's current league only, so a request based on an old table finds
        // nothing once the rival has left or the offer has changed.
        for (const Rival* rival : Rivals())
            if (*rival->ToProfile()->id == id && OfferOf(*rival) == offer)
                return rival;
        return nullptr;
    }

    void Duel(const C2SFantasyDuel& request) {
        Require(*request.opponent != ProfileId(_profile.id), ErrorCode::CANNOT_DUEL_YOURSELF);
        Matches& matches = _session.Get<Matches>();
        // Dueling oneself is refused with an error, while a missing offer or a running match just
        // ends the request. The duel is used up when it starts, whatever its outcome.
        if (const Rival* rival = FindOffering(request.opponent, CAN_DUEL); rival && !matches.Current()) {
            _state.duelled.push_back(request.opponent);
            matches.StartAgainstBot(GameMode::FANTASY_DUEL, ProfileOf(*rival));
        }
    }

    void Gather(const C2SLeaderboardGatherAqua& request) {
        if (!FindOffering(request.profile, CAN_GATHER))
            return;
        // Recorded so that OfferOf answers GATHER_TIMEOUT for this rival until the period ends.
        _state.gathered.push_back(request.profile);
        GrantAndTell({_rules.gather_reward});
    }

    const LeaderboardSettings& _rules = *_meta.leaderboard_settings;
    State& _state = Saved<State>("leaderboard");
};

} // namespace

std::unique_ptr<Feature> MakeLeaderboard(Session& session) {
    return std::make_unique<Leaderboard>(session);
}

} // namespace Standin
