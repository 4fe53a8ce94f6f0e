/*
 * Holds the game's texts to its data and its behaviour. The Facts table ties a text's key to a
 * pattern for its words and to a proof that asks the fixture: some helpers look things up in Data,
 * others play the session through messages, cheats and a clock that they move. The proofs run in
 * the order of the table on one session, so a proof meets the crowns, gifts and claims that
 * earlier ones left. Two more cases check that ability texts name their effects, and that a text
 * which NeedsAProof marks stands in Facts or NotFacts.
 */
#include "engine/assets/Assets.h"
#include "engine/os/Folders.h"
#include "engine/text/Localization.h"
#include "protocol/messages/Challenges.h"
#include "protocol/messages/Cheats.h"
#include "protocol/messages/MatchActions.h"
#include "protocol/messages/Matchmaking.h"
#include "protocol/messages/Profile.h"
#include "protocol/messages/Rewards.h"
#include "protocol/messages/Teams.h"
#include "standin/server/Profile.h"
#include "standin/server/content/Content.h"
#include "standin/server/features/Matches.h"
#include "standin/server/match/Battle.h"
#include "support/SessionTest.h"

#include <regex>
#include <set>

namespace {

using namespace Protocol;
using Standin::FindBy;
using Standin::UnitKind;

/// Every text that tells the player a fact of the game, with what proves it against the game's data or its
/// behaviour. A text with a number, or that names a unit or tells what a unit does, must stand in one of the two
/// tables, so that a new one cannot slip in without its proof.
class FactsTest : public SessionTest {
public:
    // The result of the lookup is used without a check, so the base must be one that the content
    // defines.
    const UnitKind& Kind(UnitBase base) const { return Data.FindUnit(base)->Kind; }

    // Gathers pointers to the kinds instead of copies, so the list must not outlive Data.
    List<const UnitKind*> Basics() const {
        List<const UnitKind*> basics;
        for (const UnitBase base : Data.BasesOf(UnitType::BASIC))
            basics.push_back(&Kind(base));
        return basics;
    }

    /// Whether the unit stands out among the ordinary units for the most, or the least, of something.
    template <class Measure>
    bool IsMost(UnitBase base, Measure measure) const {
        // A tie passes, and the unit may meet itself in the list without harm. For the least of
        // something the caller negates the measure: 50 hit points against 80 become -50 >= -80,
        // which holds, so the unit with 50 has the fewest.
        return std::ranges::all_of(Basics(),
                                   [&](const UnitKind* other) { return measure(Kind(base)) >= measure(*other); });
    }

    // The mode must be in the content, as a failed search is not checked for here.
    const GameModeMeta& Mode(GameMode mode) const { return *FindBy(Data.Meta.game_modes, &GameModeMeta::type, mode); }

    const Standin::Melon& MelonOf(LootboxMetaId id) const {
        // An id without a melon would give the end of the list, which must not be dereferenced, so
        // callers pass ids taken from rewards in the same content.
        return *std::ranges::find(Data.melons, id, &Standin::Melon::id);
    }

    const RewardContent& Reward(RewardMetaId id) const {
        return *FindBy(Data.Meta.rewards, &RewardMeta::id, id)->content;
    }

    /// The shop's item that the text describes.
    const ShopItemMeta& DescribedBy(const std::string& key) const {
        // Compares the key of the description, not its translated words, so the answer does not
        // depend on the language. Items without a description are skipped, and the first match
        // wins.
        for (const Ref<ShopItemMeta>& item : *Data.Meta.shop_items)
            if (item->description && *item->description->value == key)
                return *item;
        // Throwing names the key that went missing, where a null result would only fail later in a
        // proof.
        throw InvalidOperationError("No item of the shop is described by " + key);
    }

    const ShopItemMeta& NamedBy(const std::string& key) const {
        for (const Ref<ShopItemMeta>& item : *Data.Meta.shop_items)
            if (item->name && *item->name->value == key)
                return *item;
        throw InvalidOperationError("No item of the shop is named " + key);
    }

    // Gives the first stop of that type on the road. That is enough for the unlocks, but a type
    // with several stops, such as the promotions to a league, needs a search of its own, as in
    // TheNextLeagueGivesItsGift.
    int CrownsFor(TrophyRoadItemType type) const {
        return FindBy(Data.Meta.trophy_road_items, &TrophyRoadItemMeta::type, type)->required;
    }

    bool CopiesPerTierAre(int copies) const {
        const InfusionSettings& infusion = *Data.Meta.infusion_settings;
        // The texts say the same number for the steps to silver, to gold and to diamond, so one
        // step that differs makes them all false.
        return infusion.units_required_for_t1 == copies && infusion.units_required_for_t2 == copies &&
               infusion.units_required_for_t3 == copies;
    }

    /// Whether the reward is that much gold and those melons, and nothing else, as the text names the melons.
    static bool Pays(const RewardContent& reward, int gold, const List<std::string>& melons) {
        // The names come from the string table: GOLDEN becomes the key "golden", whose text is
        // then compared with a name such as "Golden Melon". The table answers in the selected
        // language, so callers that expect English names need the English locale. Order and
        // repeats count, as the two lists are compared item by item.
        List<std::string> named;
        if (reward.lootboxes)
            for (const LootboxMetaId melon : *reward.lootboxes)
                named.push_back(Engine::StringTable::Find("Melons")->Text(
                    Strings::Replace(Strings::ToLower(EnumName(melon)), "_", "-")));
        // A list that is absent and a list that is empty mean the same here: nothing of that sort
        // is given.
        const auto none = [](const auto& list) { return !list || list->empty(); };
        return reward.gold == gold && named == melons && reward.seeds == 0 && none(reward.units) &&
               none(reward.avatars) && none(reward.titles) && none(reward.banners) && none(reward.unit_cosmetics);
    }

    const TeamsSettings& TeamRules() const { return *Data.Meta.teams_settings; }

    const ChallengesSettings& ChallengeRules() const { return *Data.Meta.challenges_settings; }

    // Reads the server's profile anew at each call, so two calls around a message show what the
    // message changed.
    int Gold() { return Server().Player().Profile().gold; }

    /// The hit points on the unit's card, at the level of the new player's copies, which the tutorial deals.
    int DealtHp(UnitBase base) {
        // The player must have a card of this unit. A card whose copies give no level counts as 0
        // hit points, so a comparison that expects Bud to have more fails if he was not dealt at
        // all.
        const int level = Standin::LevelOf(*Server().Player().Profile().FindCard(base));
        return level > 0 ? Data.FindUnit(base, level)->Meta->base_hp : 0;
    }

    int Seeds() { return Server().Player().Profile().seeds; }

    /// Gold, seeds and copies of cards, which a melon turns into.
    int Wealth() {
        // Each copy counts as one, whatever its tier. The sum is no price; it serves to show
        // whether anything came in or went out between two calls.
        int copies = 0;
        for (const Ref<CollectionUnit>& card : Server().Player().Profile().cards)
            copies += card->bronze + card->silver + card->gold + card->diamond;
        return Gold() + Seeds() + copies;
    }

    void AddCrowns(int crowns) {
        // The crowns are added to those the player has, so a stop may be passed by more than it
        // requires. The time that follows lets the game take in the change before a caller goes
        // on.
        Send(C2SCheatAddCrowns{.delta = crowns});
        Advance(1.5);
    }

    /// Claims the gift of that day, and tells what it brought in gold and seeds.
    std::pair<int, int> ClaimGift(int day) {
        // Both amounts are read before the claim and again right after it, so the reward must be
        // on the profile when Send returns. A refused claim gives {0, 0}, and so does a gift that
        // holds neither gold nor seeds.
        const int gold = Gold();
        const int seeds = Seeds();
        Send(C2SDailyRewardsClaim{.id = DailyRewardId(day)});
        return {Gold() - gold, Seeds() - seeds};
    }

    /// After days away the next gift is still the next one, and the eighth is the first again.
    bool GiftsWaitAndTheWeekStartsOver() {
        // Plays through a whole week of gifts, in which `day` is an index from 0, so the seventh
        // gift is day 6. It starts from a player who has claimed none yet and leaves the first
        // gift of the next week claimed, or due if an earlier step did not hold.
        const auto& gifts = *Data.Meta.daily_rewards;
        // Matching the content is not enough: a refused claim brings {0, 0}, which would equal a
        // gift without gold and seeds. At least one of the two must have grown.
        const auto gives = [&](int day, std::pair<int, int> got) {
            return got == std::pair(gifts[day]->gold, gifts[day]->seeds) && (got.first > 0 || got.second > 0);
        };
        // The gifts open at a stop on the road, so the crowns must come before the first claim.
        AddCrowns(CrownsFor(TrophyRoadItemType::UNLOCK_DAILY_REWARDS));
        bool holds = gives(0, ClaimGift(0));
        Stop();
        // Three days pass while the game is stopped. The gift of day 1 must still be the one due,
        // neither skipped in favour of a later one nor set back to day 0.
        TestClock.Advance(3 * 86400);
        StartAtMenu();
        holds &= gives(1, ClaimGift(1));
        // Steps through the rest of the week, days 2 to 6 when there are seven gifts. The cheat
        // makes the next gift due without a day going by. What these gifts bring is not compared,
        // as the last one may hold a melon and no gold or seeds.
        for (int day = 2; day < gifts.Count(); ++day) {
            Send(C2SCheatDailyRewardsNext{});
            ClaimGift(day);
        }
        // Makes one more gift due after the last of the week. It must be that of day 0 again, with
        // the same amounts as the first time.
        Send(C2SCheatDailyRewardsNext{});
        Advance(1.5);
        return holds && gives(0, ClaimGift(0));
    }

    /// Once a gift is claimed, none waits until the next day, whichever gift of the week it was.
    bool TheNextGiftComesTheNextDay() {
        // Relies on no particular day of the week, since an earlier proof may have left the player
        // anywhere in it.
        AddCrowns(CrownsFor(TrophyRoadItemType::UNLOCK_DAILY_REWARDS));
        // Asks for the gift of each day in turn, so that whichever is due gets claimed, and looks
        // at Wealth, which also notices the copies that come out of a melon.
        const auto claimsOne = [&] {
            const int before = Wealth();
            for (int day = 0; day < Data.Meta.daily_rewards->Count(); ++day)
                Send(C2SDailyRewardsClaim{.id = DailyRewardId(day)});
            return Wealth() > before;
        };
        // The gift of this day may already be claimed by an earlier proof, so the cheat makes one
        // due first.
        Send(C2SCheatDailyRewardsNext{});
        // The two calls stand in statements of their own because their order matters: the first
        // must find a gift and the second, with no time between them, must find none.
        const bool claimed = claimsOne();
        const bool waits = !claimsOne();
        Stop();
        // One day of 86400 seconds, passed while the game is stopped; the last claim then happens
        // in a new session.
        TestClock.Advance(86400);
        StartAtMenu();
        return claimed && waits && claimsOne();
    }

    /// Claims every challenge of each new deal until the grand prize comes; as fewer are dealt at a time than it
    /// takes, claims of later deals count towards it.
    bool TheGrandPrizeComesOfClaimsOfNewChallenges() {
        // The challenges must be unlocked before the cheats below have any to complete.
        AddCrowns(CrownsFor(TrophyRoadItemType::UNLOCK_CHALLENGES));
        // Three rounds of completing, claiming and dealing anew are the limit, so that a prize
        // which fails to come ends in false and not in an endless loop.
        for (int deal = 0; deal < 3; ++deal) {
            Send(C2SCheatCompleteChallenges{});
            // The ids of the dealt challenges are not known here, as earlier proofs may have dealt
            // some too. Trying 1 to 36 is meant to cover them; an id that is not there to be
            // claimed adds nothing.
            for (int id = 1; id <= 3 * 12; ++id)
                Send(C2SClaimChallenge{.challenge = ChallengeInstanceId(id)});
            // Taken after the claims, so that what the challenges themselves paid is not mistaken
            // for the grand prize.
            const int before = Wealth();
            Send(C2SChallengesClaimFinal{});
            // A prize in the first round would not show that claims of later deals count, so it
            // makes the proof fail. With 3 dealt at a time and 4 needed, it should come in a later
            // round.
            if (Wealth() > before)
                return deal > 0;
            Send(C2SCheatRollChallenges{});
        }
        return false;
    }

    /// Sharing the game pays the first time only.
    bool AFirstLetterPaysOnce() {
        // Three readings of the gold: before, after the first click and after the second. The
        // first step must equal the reward in the content and be more than 0, so that a reward of
        // nothing cannot pass; the second step must be 0.
        const int before = Gold();
        Send(C2SSocialClick{});
        const int once = Gold();
        Send(C2SSocialClick{});
        return once == before + Data.Meta.social_reward->gold && once > before && Gold() == once;
    }

    /// Joining pays, and the team holds through the contest and its day of rest, until the next week begins.
    bool ATeamIsPickedEachWeek() {
        AddCrowns(CrownsFor(TrophyRoadItemType::UNLOCK_TEAMS));
        // Read after the crowns were added, so that gold which came with them is not counted as
        // pay for joining.
        const int gold = Gold();
        Send(C2SJoinTeam{.team = Team::RED});
        const bool paid = Gold() == gold + TeamRules().join_reward_red->gold;
        // Moves the clock while the game is stopped, then reads the team from the profile of the
        // new session. The days add up over the calls, as the clock is not set back.
        const auto teamAfter = [&](double days) {
            Stop();
            TestClock.Advance(days * 86400);
            StartAtMenu();
            Advance(1.5);
            return Server().Player().Profile().team;
        };
        // The first call lands 6.5 days after joining, past the six days of the contest and within
        // the day of rest; the second adds half a day and so completes the seven. The calls must
        // run in this order, which && keeps.
        return paid && teamAfter(6.5) == Team::RED && teamAfter(0.5) == Team::NO_TEAM;
    }

    /// A challenge that is done stays through a new deal, until it is claimed.
    bool ADoneChallengeWaitsForItsClaim() {
        // Expects the first deal of the session, as it claims the challenge by the instance id 1.
        // Proofs that deal more challenges should come after it.
        AddCrowns(CrownsFor(TrophyRoadItemType::UNLOCK_CHALLENGES));
        // Completing must come before the new deal: the claim below is then for a challenge that
        // was done and outlived the deal.
        Send(C2SCheatCompleteChallenges{});
        Send(C2SCheatRollChallenges{});
        Advance(1.5);
        const int gold = Gold();
        // Claimed after the new deal; had the deal thrown out the done challenge, no gold would
        // come and the comparison below would fail.
        Send(C2SClaimChallenge{.challenge = ChallengeInstanceId(1)});
        // The first easy challenge of the daily pool, in the order of the content, is taken to be
        // the one with instance id 1, and its reward is what the claim must pay. The pool must
        // hold an easy one, as the result of the search is dereferenced at once.
        const ChallengeMeta& first = **std::ranges::find_if(*Data.Meta.challenges, [&](const Ref<ChallengeMeta>& meta) {
            return meta->difficulty == ChallengeDifficulty::EASY &&
                   ChallengeRules().daily_challenges->Contains(meta->id);
        });
        return first.reward->gold > 0 && Gold() == gold + first.reward->gold;
    }

    bool APromoCodeWorksOnce() {
        // The same message is sent twice, so the outcome can differ only by what the server
        // remembers of the first.
        const auto redeem = [&] { Send(C2SActivatePromocode{.promocode = PromocodeId("WELCOME")}); };
        const int before = Gold();
        redeem();
        const int once = Gold();
        redeem();
        // The second try is expected to be refused with this error, so the entry is taken out of
        // the log as one that belongs to the proof.
        Logged.Take("INVALID_PROMOCODE");
        return once > before && Gold() == once;
    }

    /// A new player gives up a ranked match with seeds to spend: nothing is paid, and neither the crowns nor the
    /// rating, both at 0, fall below it.
    bool ASurrenderPaysNothingAndTakesNothingBelowZero() {
        // A reference, not a copy: the crowns and the rating read from it at the end are those
        // after the match.
        const Standin::Profile& profile = Server().Player().Profile();
        // Proves something only from this starting point. With crowns above 0 a loss would not
        // reach the floor, and without a seed no melon could have been grown anyway. Hence the
        // proofs that call this stand in Facts above the first one that adds crowns; as they leave
        // the crowns and the rating at 0, they can run one after the other.
        if (profile.crowns != 0 || profile.pvp_rating != 0 || Seeds() == 0)
            return false;
        // Seeds are part of the sum, so a seed that was spent on a melon would show as well as
        // gold that was paid.
        const int wealth = Wealth();
        Send(C2SStartMatchmaking{.queue_type = QueueType::RANKED_PVP});
        const auto& matches = Server().Player().Get<Standin::Matches>();
        // There is no current match until an opponent is found, so the pointer is tested before
        // the phase. Giving up is tried in the build phase, when the match has truly begun.
        WaitUntil([&] { return matches.Current() && matches.Current()->Phase() == Standin::MatchPhase::Build; }, 30);
        Send(C2SGameSurrender{});
        WaitUntil([&] { return !matches.Current(); }, 5);
        // Leaves time for a reward that would arrive after the match is gone; without it the
        // comparison could come too early to see one.
        Advance(2);
        return Wealth() == wealth && profile.crowns == 0 && profile.pvp_rating == 0;
    }

    /// What the league's welcome gift holds.
    const RewardContent& WelcomeOf(LeagueMetaId league) const {
        // The league must have a gift, since the id is dereferenced without a check.
        // Road/promoted-gift tests for the id first, for this reason.
        return Reward(*FindBy(Data.Meta.leagues, &LeagueMeta::id, league)->join_reward_id);
    }

    /// Whether the league's gift is that much gold and one title, or one banner, and nothing else.
    bool GivesGoldAndLook(LeagueMetaId league, int gold, bool title) const {
        // The flag picks one look or the other: with `title` true the gift needs exactly 1 title
        // and 0 banners, with false 0 titles and 1 banner.
        const RewardContent& gift = WelcomeOf(league);
        // A list that is absent counts as 0 items.
        const auto count = [](const auto& list) { return list ? list->Count() : 0; };
        return gift.gold == gold && count(gift.titles) == (title ? 1 : 0) && count(gift.banners) == (title ? 0 : 1) &&
               count(gift.lootboxes) == 0 && count(gift.units) == 0 && count(gift.avatars) == 0 && gift.seeds == 0;
    }

    /// Crowns that reach the next league's stop bring the league, and its gift with it, and only that.
    bool TheNextLeagueGivesItsGift() {
        // The profile is a reference, so its crowns and league follow the cheat below.
        const Standin::Profile& profile = Server().Player().Profile();
        // Takes the first promotion in the order of the road that needs more crowns than the
        // player has. The comparison is strict, so a stop that is just reached counts as passed.
        const auto next = std::ranges::find_if(*Data.Meta.trophy_road_items, [&](const Ref<TrophyRoadItemMeta>& stop) {
            return stop->type == TrophyRoadItemType::LEAGUE_PROMOTION && stop->required > profile.crowns;
        });
        // A player in the highest league has no next one; the proof then fails instead of passing
        // without having seen a promotion.
        if (next == Data.Meta.trophy_road_items->end())
            return false;
        const int gold = Gold();
        // Adds just what is lacking: with 60 crowns and a stop at 75, it adds 15. One crown less
        // would not reach the league.
        AddCrowns((*next)->required - profile.crowns);
        // The stop must have no reward of its own, so that the gold can be put down to the
        // league's gift. The gold must match exactly, so anything else that paid gold on the way
        // would make this false.
        return !(*next)->reward && profile.league == (*next)->league &&
               Gold() == gold + WelcomeOf(*(*next)->league).gold;
    }

    // The lookups above hand out references into this content, so these hold as long as the
    // fixture does.
    const Standin::Content Data{Engine::DefaultDataDir() / "standin"};
};

// The loops over Facts unpack the fields by position, so a new or moved field has to be followed
// there. A row that leaves out the last field gets no Russian check.
struct Fact {
    // The name of the string table, a slash and the key within it, as in "Units/bud-role". The
    // text is found by splitting at the first slash, so the slash must be there.
    const char* Key;
    /// The words, a pattern, of the English text whose claim `Holds` proves. A text that says something new must
    /// bring a new proof.
    const char* Says;
    // Takes a fixture that it may change, because some proofs send messages, restart the game or
    // move the clock.
    std::function<bool(FactsTest&)> Holds;
    /// The words of the Russian text, where the English one's claim is new.
    const char* InRussian = nullptr;
};

/// A text as the player reads it, without its markup.
std::string Plain(const std::string& text) {
    // Drops whatever stands in braces, and the tags for bold, italics, line breaks, colour and
    // size, but keeps the words between them: "<b>Ten</b> copies" becomes "Ten copies". Nothing is
    // put in the place of a tag. A digit inside braces or a size is gone too, so it does not count
    // as a number of the text.
    static const std::regex markup(R"(\{[^}]*\}|</?(b|i|br)>|<(color|size)=[^>]*>|</(color|size)>)");
    return std::regex_replace(text, markup, "");
}

using enum UnitBase;
using enum SpellTargetType;

// A unit that heals with its attack does not count, even if it has damage as well.
bool Damages(const UnitKind& kind) {
    return kind.attack.damage > 0 && kind.attack.heal == 0;
}

// False for a unit without a spell. Proofs that go on to read the spell's effect put this first,
// so that && keeps them from reaching into a spell that is not there.
bool Casts(const UnitKind& kind, SpellTargetType target) {
    return kind.spell && kind.spell->target == target;
}

// Guards the passive in the same way, so it too has to stand before a look at the passive's
// effect.
bool HasPassive(const UnitKind& kind, Standin::Reach reach) {
    return kind.passive && kind.passive->reach == reach;
}

// The order of the rows matters wherever a proof plays. Those with a surrender need a player with
// no crowns, so they come before the gifts, challenges and teams, whose proofs add crowns. The
// gift of the next day comes after the proofs that count on the days before it, and the leagues
// come last. Rows that just read the content can stand anywhere.
const Fact Facts[] = {
    // What each unit is, does and casts, as its card and its page tell it.
    {"Units/bud-role", R"(sturdy)",
     [](FactsTest& t) { return t.Kind(BUD).hp > t.Kind(SHROOMI).hp && t.Kind(BUD).row == 0; }},
    {"Units/bud-action", R"(nearest enemy)",
     [](FactsTest& t) { return Damages(t.Kind(BUD)) && !t.Kind(BUD).attack.hunts_weakest; }},
    {"Units/bud-spell", R"(stuns one enemy)",
     [](FactsTest& t) { return Casts(t.Kind(BUD), ENEMY_ALIVE_UNIT) && t.Kind(BUD).spell->effect.stun > 0; }},
    {"Units/dummy-role", R"(takes the blows)", [](FactsTest& t) { return t.Kind(DUMMY).priority > 0; }},
    {"Units/dummy-spell", R"(shield.*draws even more attacks)",
     [](FactsTest& t) {
         // The shield must come with a raised priority, which is what makes enemies turn to him.
         const auto& effect = t.Kind(DUMMY).spell->effect;
         return Casts(t.Kind(DUMMY), NO_TARGET) && effect.shield > 0 && effect.priority > 0;
     }},
    {"Units/dummy-action", R"(enemy)", [](FactsTest& t) { return Damages(t.Kind(DUMMY)); }},
    {"Units/dummy-passive", R"(attack him first)",
     [](FactsTest& t) { return t.IsMost(DUMMY, [](const UnitKind& k) { return k.priority; }); }},
    {"Units/bumble-bee-role", R"(fast shooter.*company)",
     [](FactsTest& t) { return t.Kind(BUMBLE_BEE).row > 0 && t.Kind(BUMBLE_BEE).passive->gathers; }},
    {"Units/bumble-bee-action", R"(very quickly)",
     [](FactsTest& t) { return t.IsMost(BUMBLE_BEE, [](const UnitKind& k) { return k.attack.rate; }); }},
    {"Units/bumble-bee-spell", R"(three enemies side by side)",
     [](FactsTest& t) { return Casts(t.Kind(BUMBLE_BEE), ENEMY_AREA_VERTICAL_3); }},
    {"Units/bumble-bee-passive", R"(harder for each friend next to him)",
     [](FactsTest& t) {
         // `gathers` tells that the bee draws strength from his neighbours; without it, a passive
         // with this reach gives its effect to them, as Lily's does.
         const UnitKind& bee = t.Kind(BUMBLE_BEE);
         return HasPassive(bee, Standin::Reach::Neighbours) && bee.passive->gathers && bee.passive->effect.might > 0;
     }},
    {"Units/shroomi-role", R"(weakens enemies from afar)",
     [](FactsTest& t) { return t.Kind(SHROOMI).row > 0 && t.Kind(SHROOMI).spell->effect.might < 0; }},
    {"Units/shroomi-action", R"(at an enemy)", [](FactsTest& t) { return Damages(t.Kind(SHROOMI)); }},
    {"Units/shroomi-spell", R"(hurts and weakens the enemies in an area)",
     [](FactsTest& t) {
         // A might below 0 is a weakening, so the one effect has to carry both damage and a loss
         // of strength.
         const auto& effect = t.Kind(SHROOMI).spell->effect;
         return Casts(t.Kind(SHROOMI), ENEMY_AREA_2X2) && effect.damage > 0 && effect.might < 0;
     }},
    {"Units/seed-role", R"(small, but never alone)",
     [](FactsTest& t) { return t.IsMost(SEED, [](const UnitKind& k) { return -k.hp; }) && t.Kind(SEED).passive; }},
    {"Units/seed-action", R"(enemy)", [](FactsTest& t) { return Damages(t.Kind(SEED)); }},
    {"Units/seed-spell", R"(another Pip on an empty tile)",
     [](FactsTest& t) { return Casts(t.Kind(SEED), ALLY_EMPTY_SLOT) && t.Kind(SEED).spell->effect.sprouts; }},
    {"Units/seed-passive", R"(Pip on the empty tile behind him)",
     [](FactsTest& t) {
         // The reach decides the tile: the sprout has to come on the empty one behind, not beside
         // him.
         return HasPassive(t.Kind(SEED), Standin::Reach::EmptyBehind) && t.Kind(SEED).passive->effect.sprouts;
     }},
    {"Units/ghost-role", R"(picks off the weak and wakes the fallen)",
     [](FactsTest& t) { return t.Kind(GHOST).attack.hunts_weakest && t.Kind(GHOST).spell->effect.revive > 0; }},
    {"Units/ghost-action", R"(weakest enemy)",
     [](FactsTest& t) { return Damages(t.Kind(GHOST)) && t.Kind(GHOST).attack.hunts_weakest; }},
    {"Units/ghost-spell", R"(brings a fallen friend back)",
     [](FactsTest& t) { return Casts(t.Kind(GHOST), ALLY_DEAD_UNIT) && t.Kind(GHOST).spell->effect.revive > 0; }},
    {"Units/ghost-passive", R"(heals with every hit)", [](FactsTest& t) { return t.Kind(GHOST).attack.lifesteal > 0; }},
    {"Units/da-bomb-role", R"(slow.*crowds)",
     [](FactsTest& t) {
         // The slowest is found by negating the rate: 0.5 against 1 becomes -0.5 >= -1. Splash is
         // what makes the attack good against crowds.
         return t.IsMost(DA_BOMB, [](const UnitKind& k) { return -k.attack.rate; }) &&
                t.Kind(DA_BOMB).attack.splash > 0;
     }},
    {"Units/da-bomb-action", R"(splashes those near its target)",
     [](FactsTest& t) { return Damages(t.Kind(DA_BOMB)) && t.Kind(DA_BOMB).attack.splash > 0; }},
    {"Units/da-bomb-spell", R"(every enemy in a wide area)",
     [](FactsTest& t) { return Casts(t.Kind(DA_BOMB), ENEMY_AREA_3X3) && t.Kind(DA_BOMB).spell->effect.damage > 0; }},
    {"Units/healthy-angel-role", R"(friends on their feet)",
     [](FactsTest& t) { return t.Kind(HEALTHY_ANGEL).attack.heal > 0; }},
    {"Units/healthy-angel-action", R"(heals the most wounded friend)",
     [](FactsTest& t) { return t.Kind(HEALTHY_ANGEL).attack.heal > 0 && t.Kind(HEALTHY_ANGEL).attack.damage == 0; }},
    {"Units/healthy-angel-spell", R"(heals the friends in an area)",
     [](FactsTest& t) {
         // The target must be an area of the player's own side, so a spell that heals a single
         // friend would not do.
         return Casts(t.Kind(HEALTHY_ANGEL), ALLY_AREA_2X2) && t.Kind(HEALTHY_ANGEL).spell->effect.heal > 0;
     }},
    {"Units/healthy-angel-passive", R"(shields the friends next to her)",
     [](FactsTest& t) {
         // She gives to her neighbours and does not gather from them, and what she gives is a
         // shield alone: an effect that also healed would make the text incomplete.
         const UnitKind& lily = t.Kind(HEALTHY_ANGEL);
         return HasPassive(lily, Standin::Reach::Neighbours) && !lily.passive->gathers &&
                lily.passive->effect.shield > 0 && lily.passive->effect.heal == 0;
     }},
    {"Units/spicy-devil-role", R"(fires up his friends)",
     [](FactsTest& t) { return t.Kind(SPICY_DEVIL).passive->effect.might > 0; }},
    {"Units/spicy-devil-action", R"(fireballs)", [](FactsTest& t) { return Damages(t.Kind(SPICY_DEVIL)); }},
    {"Units/spicy-devil-spell", R"(one friend hit much harder)",
     [](FactsTest& t) {
         // "Much harder" is taken as at least 0.5 more might; a smaller boost would need milder
         // words.
         return Casts(t.Kind(SPICY_DEVIL), ALLY_ALIVE_UNIT) && t.Kind(SPICY_DEVIL).spell->effect.might >= 0.5f;
     }},
    {"Units/spicy-devil-passive", R"(friends behind him hit harder)",
     [](FactsTest& t) {
         // The reach must be Behind. A boost for the friends next to him would be as strong, but
         // the text would send the player to the wrong tiles.
         return HasPassive(t.Kind(SPICY_DEVIL), Standin::Reach::Behind) &&
                t.Kind(SPICY_DEVIL).passive->effect.might > 0;
     }},
    {"Units/shell-role", R"(wall)",
     [](FactsTest& t) { return t.IsMost(SHELL, [](const UnitKind& k) { return k.hp; }); }},
    {"Units/shell-action", R"(nearest enemy)", [](FactsTest& t) { return Damages(t.Kind(SHELL)); }},
    {"Units/shell-spell", R"(shields up to three friends in one lane)",
     [](FactsTest& t) {
         // The target's name speaks of a horizontal row of three, which the text calls one lane;
         // "side by side" is used for the vertical ones.
         return Casts(t.Kind(SHELL), ALLY_AREA_HORIZONTAL_3) && t.Kind(SHELL).spell->effect.shield > 0;
     }},
    {"Units/shell-passive", R"(attack her first)", [](FactsTest& t) { return t.Kind(SHELL).priority > 0; }},
    {"Units/cacto-role", R"(hurts to hit)", [](FactsTest& t) { return t.Kind(CACTO).thorns > 0; }},
    {"Units/cacto-action", R"(needles)", [](FactsTest& t) { return Damages(t.Kind(CACTO)); }},
    {"Units/cacto-spell", R"(pricks and slows up to three enemies in one lane)",
     [](FactsTest& t) {
         // A haste below 0 slows, so both the pricking and the slowing have to be in this one
         // effect.
         const auto& effect = t.Kind(CACTO).spell->effect;
         return Casts(t.Kind(CACTO), ENEMY_AREA_HORIZONTAL_3) && effect.damage > 0 && effect.haste < 0;
     }},
    {"Units/cacto-passive", R"(returns part of the damage)",
     [](FactsTest& t) { return t.Kind(CACTO).thorns > 0 && t.Kind(CACTO).thorns < 1; }},
    {"Units/sunny-role", R"(quicker)",
     [](FactsTest& t) { return t.Kind(SUNNY).passive->effect.haste > 0 && t.Kind(SUNNY).spell->effect.haste > 0; }},
    {"Units/sunny-action", R"(sunbeams)", [](FactsTest& t) { return Damages(t.Kind(SUNNY)); }},
    {"Units/sunny-spell", R"(hastens the friends in a wide area)",
     [](FactsTest& t) { return Casts(t.Kind(SUNNY), ALLY_AREA_3X3) && t.Kind(SUNNY).spell->effect.haste > 0; }},
    {"Units/sunny-passive", R"(friends next to him attack faster)",
     [](FactsTest& t) {
         // Checks the reach as well as the haste, since the text says which friends gain.
         return HasPassive(t.Kind(SUNNY), Standin::Reach::Neighbours) && t.Kind(SUNNY).passive->effect.haste > 0;
     }},
    {"Units/leo-role", R"(leader)", [](FactsTest& t) { return t.Kind(LEO).type == UnitType::LEADER; }},
    {"Units/leo-action", R"(an enemy)", [](FactsTest& t) { return Damages(t.Kind(LEO)); }},
    {"Units/leo-spell", R"(heals and strengthens up to three friends side by side)",
     [](FactsTest& t) {
         // Healing and strengthening must both be in the effect, or half of the sentence is
         // untrue.
         const auto& effect = t.Kind(LEO).spell->effect;
         return t.Kind(LEO).type == UnitType::LEADER && Casts(t.Kind(LEO), ALLY_AREA_VERTICAL_3) && effect.heal > 0 &&
                effect.might > 0;
     }},
    {"Units/cepheus-role", R"(leader)", [](FactsTest& t) { return t.Kind(CEPHEUS).type == UnitType::LEADER; }},
    // One enemy at a time; the ray is how a blow straight ahead looks.
    {"Units/cepheus-action", R"(the enemy straight ahead.*or throws a star at one)",
     [](FactsTest& t) { return Damages(t.Kind(CEPHEUS)) && t.Kind(CEPHEUS).attack.splash == 0; }},
    {"Units/cepheus-spell", R"(one enemy and silences it)",
     [](FactsTest& t) {
         // The spell must both be aimed at one living enemy and mute it; a muting area would
         // contradict "one enemy".
         return t.Kind(CEPHEUS).type == UnitType::LEADER && Casts(t.Kind(CEPHEUS), ENEMY_ALIVE_UNIT) &&
                t.Kind(CEPHEUS).spell->effect.mutes;
     }},
    {"Units/gnarl-role", R"(grumpiest)",
     [](FactsTest& t) { return t.Kind(ANGRY_STUMP_BOSS_4).type == UnitType::BOSS; }},
    {"Units/gnarl-action", R"(an enemy and those near it)",
     [](FactsTest& t) { return t.Kind(ANGRY_STUMP_BOSS_4).attack.splash > 0; }},
    {"Units/gnarl-passive", R"(angrier with every hit)",
     [](FactsTest& t) { return t.Kind(ANGRY_STUMP_BOSS_4).rage > 0; }},

    // The boss and what helps him.
    {"Boss Difficulty Modifiers/sunny_speed", R"(Sunny speeds him up)",
     [](FactsTest& t) {
         // The modifier is what the player is told, the placement is what stands on the field.
         // Both are asked for, so that the text cannot announce Sunny in a battle without him. The
         // first boss of the list is the one that is looked at.
         const BossInstanceMeta& medium = *t.Data.Meta.bosses->front()->medium;
         return medium.difficulty_modifiers->Contains(BossDifficultyModifierId::SUNNY_SPEED) &&
                std::ranges::any_of(*medium.placements, [&](const Ref<UnitPlacement>& placement) {
                    // Compares the base of the placed unit, so any level of Sunny will do.
                    return t.Data.FindUnit(*placement->unit)->Kind.base == SUNNY;
                });
     }},
    {"Boss Difficulty Modifiers/angel_health", R"(Lily heals him)",
     [](FactsTest& t) {
         // The same pair of questions for the hard battle, where the helper is Lily, whose base is
         // HEALTHY_ANGEL.
         const BossInstanceMeta& hard = *t.Data.Meta.bosses->front()->hard;
         return hard.difficulty_modifiers->Contains(BossDifficultyModifierId::ANGEL_HEALTH) &&
                std::ranges::any_of(*hard.placements, [&](const Ref<UnitPlacement>& placement) {
                    return t.Data.FindUnit(*placement->unit)->Kind.base == HEALTHY_ANGEL;
                });
     }},

    // Cards and their tiers.
    {"Collection/to-silver", R"(Ten bronze copies)", [](FactsTest& t) { return t.CopiesPerTierAre(10); }},
    {"Collection/to-gold", R"(Ten silver copies)", [](FactsTest& t) { return t.CopiesPerTierAre(10); }},
    {"Collection/to-diamond", R"(Ten gold copies)", [](FactsTest& t) { return t.CopiesPerTierAre(10); }},
    {"Shop Items/copies-about", R"(Ten copies)", [](FactsTest& t) { return t.CopiesPerTierAre(10); }},
    {"Collection/at-top", R"(Diamond is the top tier)",
     // Bronze, silver, gold, then diamond, as the help tells it.
     [](FactsTest& t) { return t.Data.tier_strength.Count() == 4; }},
    {"Help/upgrades-text", R"(Ten copies.*bronze, silver, gold, then diamond)",
     [](FactsTest& t) { return t.CopiesPerTierAre(10) && t.Data.tier_strength.Count() == 4; }},

    // The shop.
    {"Shop Items/seed", R"(One seed)", [](FactsTest& t) { return t.NamedBy("seed").reward->seeds == 1; }},
    {"Shop Items/basic-about", R"(2 to 4 copies)",
     [](FactsTest& t) {
         // Both ends of the range have to match, as "2 to 4" would be false with 1 or 5. `only`
         // must be unset, because a melon tied to one unit, like that of the tutorial, would need
         // a text that says so.
         const Standin::Melon& melon = t.MelonOf(t.DescribedBy("basic-about").reward->lootboxes->front());
         return melon.min_duplicates == 2 && melon.max_duplicates == 4 && !melon.only;
     }},
    {"Shop Items/silver-about", R"(6 to 9 copies)",
     [](FactsTest& t) {
         // Looks at the first melon of the item's reward; its range must be the 6 and the 9 of the
         // text.
         const Standin::Melon& melon = t.MelonOf(t.DescribedBy("silver-about").reward->lootboxes->front());
         return melon.min_duplicates == 6 && melon.max_duplicates == 9 && !melon.only;
     }},
    {"Shop Items/golden-about", R"(12 to 18 copies)",
     [](FactsTest& t) {
         // The range of a single golden melon, which the text of the golden crop builds on.
         const Standin::Melon& melon = t.MelonOf(t.DescribedBy("golden-about").reward->lootboxes->front());
         return melon.min_duplicates == 12 && melon.max_duplicates == 18 && !melon.only;
     }},
    {"Shop Items/golden-crop-about", R"(Five golden melons for the price of four)",
     [](FactsTest& t) {
         // Finds the bundle and the single melon by their texts and compares the two, so that both
         // prices may change as long as their relation holds. At 500 gold for one, five must cost
         // 2000.
         const ShopItemMeta& crop = t.DescribedBy("golden-crop-about");
         const ShopItemMeta& one = t.DescribedBy("golden-about");
         return *crop.reward->lootboxes == List<LootboxMetaId>(5, LootboxMetaId::GOLDEN) &&
                crop.price_gold == 4 * one.price_gold;
     }},

    // Matches, crowns and the road.
    {"Help/rounds-text", R"(three rounds)",
     [](FactsTest& t) { return t.Mode(GameMode::RANKED_PVP).rounds_to_win == 3; }},
    {"Help/placing-text", R"(start with three units, and each round makes room for one more)",
     [](FactsTest& t) {
         // Starts from the second round, as each is compared with the one before it: limits of 3,
         // 4, 5 pass, while 3, 5 or 3, 3 fail. The last line then pins the start to 3.
         const auto& rounds = *t.Mode(GameMode::RANKED_PVP).rounds;
         for (int i = 1; i < rounds.Count(); ++i)
             if (rounds[i]->max_basic_units_on_field != rounds[i - 1]->max_basic_units_on_field + 1)
                 return false;
         return rounds.front()->max_basic_units_on_field == 3;
     }},
    {"Help/sudden-death-text", R"(half a minute.*each second.*back, healed)",
     [](FactsTest& t) {
         // "Half a minute" is a loose phrase, so 25 to 35 seconds pass. "Each second" is exact and
         // needs a delay of 1. The reset after a round is what brings the units back healed.
         const GameModeMeta& ranked = t.Mode(GameMode::RANKED_PVP);
         const SuddenDeathMeta& sudden = *ranked.sudden_death;
         return sudden.check_after_time >= 25 && sudden.check_after_time <= 35 && sudden.delay_between_damage == 1 &&
                ranked.state_after_round == GameAfterRoundBehavior::RESET;
     }},
    {"Help/leader-text", R"(three charges)", [](FactsTest&) { return Standin::Battle::MaxCharges == 3; }},
    {"Help/melons-text", R"(won or lost.*rounds you win.*one every ten minutes, up to five)",
     [](FactsTest& t) {
         // A cooldown of 600 seconds is the ten minutes of the text, and 5 the most that are
         // restored. The bonus for a won round must be above 0, or the rounds that a player wins
         // would not matter for the melon.
         const GameModeMeta& ranked = t.Mode(GameMode::RANKED_PVP);
         const ProfileSettings& settings = *t.Data.Meta.profile_settings;
         return ranked.seeded_lootbox_reward && ranked.seeded_lootbox_reward->win_round_bonus > 0 &&
                settings.seeds_restore_cooldown_seconds == 600 && settings.max_restored_seeds == 5;
     }},
    {"Help/crowns-text",
     R"(30 crowns.*costs 10.*Practice risks nothing, and a win there pays 30 gold.*rating.*ranked matches alone: 15 up.*10 down.*Neither.*below 0)",
     [](FactsTest& t) {
         // Crowns are called league points in the content: a win gives 30 and a defeat -10.
         const GameModeMeta& ranked = t.Mode(GameMode::RANKED_PVP);
         const GameModeMeta& practice = t.Mode(GameMode::BOT_PRACTICE);
         // The reward for a draw is optional, and a mode without one cannot move the rating by a
         // draw.
         const auto movesNoRating = [](const GameModeMeta& mode) {
             return mode.win_reward->pvp_rating_delta == 0 && mode.lose_reward->pvp_rating_delta == 0 &&
                    (!mode.draw_reward || mode.draw_reward->pvp_rating_delta == 0);
         };
         // The text says that ranked matches alone move the rating, so the other modes are
         // searched too. Those that lack a reward for a win or a defeat are passed over, as there
         // is no pair to compare. One mode that moves the rating is enough to turn the flag off
         // for good.
         bool othersKeepTheRating = true;
         for (const Ref<GameModeMeta>& mode : *t.Data.Meta.game_modes)
             if (mode->type != GameMode::RANKED_PVP && mode->win_reward && mode->lose_reward)
                 othersKeepTheRating &= movesNoRating(*mode);
         // The checks of plain numbers come first and the surrender last: it plays a match, which
         // && leaves out when a number is already wrong.
         return ranked.win_reward->league_points_delta == 30 && ranked.lose_reward->league_points_delta == -10 &&
                practice.win_reward->league_points_delta == 0 && practice.lose_reward->league_points_delta == 0 &&
                FactsTest::Pays(t.Reward(*practice.win_reward->reward_id), 30, {}) &&
                ranked.win_reward->pvp_rating_delta == 15 && ranked.lose_reward->pvp_rating_delta == -10 &&
                othersKeepTheRating && t.ASurrenderPaysNothingAndTakesNothingBelowZero();
     },
     "минус 10 за поражение.*ниже 0"},
    // A defeat pays gold and grows a melon; giving up pays neither.
    {"Battle/surrender-warning", R"(count as lost.*no reward)",
     [](FactsTest& t) {
         // Giving up must cost the same crowns and rating as a defeat. The gold of a defeat must
         // be above 0, since a warning of "no reward" would otherwise threaten nothing that a
         // defeat does not bring as well.
         const GameModeMeta& ranked = t.Mode(GameMode::RANKED_PVP);
         return ranked.surrender_reward->league_points_delta == ranked.lose_reward->league_points_delta &&
                ranked.surrender_reward->pvp_rating_delta == ranked.lose_reward->pvp_rating_delta &&
                t.Reward(*ranked.lose_reward->reward_id).gold > 0 && t.ASurrenderPaysNothingAndTakesNothingBelowZero();
     },
     "проигран.*без награды"},
    {"Tutorial/won", R"(first victory.*crowns, gold and melons)",
     [](FactsTest& t) {
         // The first victory is the tutorial's, which must give crowns; gold and melons are
         // promised for the ranked matches that follow.
         const GameModeMeta& ranked = t.Mode(GameMode::RANKED_PVP);
         return t.Mode(GameMode::TUTORIAL).win_reward->league_points_delta > 0 &&
                ranked.win_reward->league_points_delta > 0 && t.Reward(*ranked.win_reward->reward_id).gold > 0 &&
                ranked.seeded_lootbox_reward;
     }},
    {"Help/league-text", R"(duel.*80 gold a win.*gather.*25 gold)",
     [](FactsTest& t) {
         // The pay must be 80 gold and nothing more, as Pays refuses a reward that holds anything
         // besides.
         const GameModeMeta& duel = t.Mode(GameMode::FANTASY_DUEL);
         return FactsTest::Pays(t.Reward(*duel.win_reward->reward_id), 80, {}) &&
                t.Data.Meta.leaderboard_settings->gather_reward->gold == 25;
     }},
    {"Help/boss-text", R"(90 crowns.*one round, six units, three difficulties.*each day.*angrier)",
     [](FactsTest& t) {
         // A difficulty adds 1 when it has one round to win and room for six units, so the sum is
         // 3 just when all three modes fit the text.
         int difficulties = 0;
         for (const GameMode mode :
              {GameMode::BOSS_BATTLE_EASY, GameMode::BOSS_BATTLE_MEDIUM, GameMode::BOSS_BATTLE_HARD})
             difficulties +=
                 t.Mode(mode).rounds_to_win == 1 && t.Mode(mode).rounds->front()->max_basic_units_on_field == 6;
         // 86400 seconds are the "each day" of the text; a rage above 0 stands for "angrier".
         return difficulties == 3 && t.CrownsFor(TrophyRoadItemType::UNLOCK_BOSSES) == 90 &&
                t.Data.Meta.boss_settings->boss_update_interval_seconds == 86400 && t.Kind(ANGRY_STUMP_BOSS_4).rage > 0;
     }},
    // Daily gifts, challenges and teams.
    {"Help/daily-text",
     R"(From 30 crowns.*seven in a row.*seventh is a Golden Melon.*next gift simply waits.*After the seventh, the week starts over)",
     [](FactsTest& t) {
         // The numbers are checked before the week is played, so the list is known to hold seven
         // gifts when the last one is read and when the helper steps through them.
         const auto& gifts = *t.Data.Meta.daily_rewards;
         return t.CrownsFor(TrophyRoadItemType::UNLOCK_DAILY_REWARDS) == 30 && gifts.Count() == 7 &&
                FactsTest::Pays(*gifts.back(), 0, {"Golden Melon"}) && t.GiftsWaitAndTheWeekStartsOver();
     }},
    {"Help/three-challenges", R"(Three at a time)",
     [](FactsTest& t) { return t.ChallengeRules().n_challenges_at_a_time == 3; }},
    {"Help/three-challenges-text",
     R"(From 60 crowns.*three challenges.*easy, a normal and a hard.*9:00 and at 19:00.*done waits until you claim)",
     [](FactsTest& t) {
         // The hours are compared as a list, in order, so 19:00 before 9:00 would fail too. The
         // claim after a new deal is played last, once the numbers have held.
         const ChallengesSettings& rules = t.ChallengeRules();
         // Each place of the three is dealt from one difficulty.
         std::set<ChallengeDifficulty> difficulties;
         // A set keeps one entry per difficulty, however many challenges share it. A size of 3
         // therefore means that the daily pool has easy, normal and hard ones.
         for (const ChallengeMetaId id : *rules.daily_challenges)
             difficulties.insert(FindBy(t.Data.Meta.challenges, &ChallengeMeta::id, id)->difficulty);
         List<std::pair<int, int>> times;
         for (const Ref<HourMinute>& time : *rules.daily_challenges_update_local_times)
             times.emplace_back(time->hour, time->minute);
         return t.CrownsFor(TrophyRoadItemType::UNLOCK_CHALLENGES) == 60 && rules.n_challenges_at_a_time == 3 &&
                difficulties.size() == 3 && times == List<std::pair<int, int>>{{9, 0}, {19, 0}} &&
                t.ADoneChallengeWaitsForItsClaim();
     }},
    {"Help/challenge-prize-text", R"(claim four.*One more.*up to twice)",
     [](FactsTest& t) {
         // The text tells the player to press a button by its name, so the button's own text must
         // still be "One more". The 2 is the "up to twice".
         return t.ChallengeRules().n_challenges_for_final_reward == 4 &&
                t.ChallengeRules().daily_challenges_ad_rolls == 2 &&
                Engine::StringTable::Find("Challenges")->Text("re-roll") == "One more";
     }},
    {"Challenges/final-hint", R"(four challenges.*New ones count)",
     [](FactsTest& t) {
         // Fewer than 4 at a time is what makes "New ones count" matter: three claims of one deal
         // cannot be enough, so the prize has to wait for another deal.
         return t.ChallengeRules().n_challenges_for_final_reward == 4 &&
                t.ChallengeRules().n_challenges_at_a_time < 4 && t.TheGrandPrizeComesOfClaimsOfNewChallenges();
     }},
    {"Teams/rules", R"(Every round that you win in a ranked battle.*5 tokens.*six days.*each of the three places)",
     [](FactsTest& t) {
         // This text gives no amounts for the three places, so each must pay some gold or a melon;
         // Help/team-prizes-text names the amounts.
         const TeamsSettings& rules = t.TeamRules();
         // A missing reward, or one with neither gold nor melons, counts as no pay.
         const auto pays = [](const Ref<RewardContent>& reward) {
             return reward && (reward->gold > 0 || (reward->lootboxes && !reward->lootboxes->empty()));
         };
         return t.Data.team_tokens_per_round == 5 && rules.competition_duration_days == 6 &&
                pays(rules.result_1st_place_reward) && pays(rules.result_2st_place_reward) &&
                pays(rules.result_3st_place_reward);
     }},
    {"Help/pick-a-team-text",
     R"(From 150 crowns.*red.*green.*blue.*50 gold.*Every round you win in a ranked match.*5 tokens.*six days.*each week)",
     [](FactsTest& t) {
         // The three colours are checked apart, as their rewards are separate entries that could
         // drift from one another.
         const TeamsSettings& rules = t.TeamRules();
         return t.CrownsFor(TrophyRoadItemType::UNLOCK_TEAMS) == 150 &&
                FactsTest::Pays(*rules.join_reward_red, 50, {}) && FactsTest::Pays(*rules.join_reward_green, 50, {}) &&
                FactsTest::Pays(*rules.join_reward_blue, 50, {}) && t.Data.team_tokens_per_round == 5 &&
                rules.competition_duration_days == 6 && t.ATeamIsPickedEachWeek();
     }},
    {"Help/team-prizes-text",
     R"(60 tokens.*150 gold.*200 a Big Silver Melon.*500 gold and a Big Golden Melon.*300 gold and a Silver Melon.*150 gold for the third)",
     [](FactsTest& t) {
         // The content holds a goal per player and the text the sum for the team. If the smallest
         // team were 5 players, 12 tokens each would make the 60 and 40 each the 200.
         const TeamsSettings& rules = t.TeamRules();
         // A goal is counted for a team of the smallest size.
         return rules.min_players_in_team * rules.challenge_1_threshold_points_per_player == 60 &&
                rules.min_players_in_team * rules.challenge_2_threshold_points_per_player == 200 &&
                FactsTest::Pays(*rules.challenge_1_reward, 150, {}) &&
                FactsTest::Pays(*rules.challenge_2_reward, 0, {"Big Silver Melon"}) &&
                FactsTest::Pays(*rules.result_1st_place_reward, 500, {"Big Golden Melon"}) &&
                FactsTest::Pays(*rules.result_2st_place_reward, 300, {"Silver Melon"}) &&
                FactsTest::Pays(*rules.result_3st_place_reward, 150, {});
     }},
    // What opens on the road, and when, as each locked screen tells it.
    {"Daily/locked", R"(30 crowns)",
     [](FactsTest& t) { return t.CrownsFor(TrophyRoadItemType::UNLOCK_DAILY_REWARDS) == 30; }},
    {"Challenges/locked", R"(60 crowns)",
     [](FactsTest& t) { return t.CrownsFor(TrophyRoadItemType::UNLOCK_CHALLENGES) == 60; }},
    {"Leaderboard/unranked", R"(75 crowns and the Bronze League)",
     [](FactsTest& t) {
         // The first promotion on the road has to be the Bronze League, at 75 crowns; a cheaper
         // league placed before it would make the text wrong.
         const TrophyRoadItemMeta& first =
             *FindBy(t.Data.Meta.trophy_road_items, &TrophyRoadItemMeta::type, TrophyRoadItemType::LEAGUE_PROMOTION);
         return first.required == 75 && first.league == LeagueMetaId::BRONZE;
     }},
    {"Boss/locked", R"(90 crowns)", [](FactsTest& t) { return t.CrownsFor(TrophyRoadItemType::UNLOCK_BOSSES) == 90; }},
    {"Teams/locked", R"(150 crowns)",
     [](FactsTest& t) { return t.CrownsFor(TrophyRoadItemType::UNLOCK_TEAMS) == 150; }},
    // What a choice or a letter pays, where it is made.
    {"Teams/join-pays", R"(50 gold)",
     [](FactsTest& t) {
         // One text serves all three teams, so all three rewards must be 50 gold and nothing else.
         const TeamsSettings& rules = t.TeamRules();
         return FactsTest::Pays(*rules.join_reward_red, 50, {}) && FactsTest::Pays(*rules.join_reward_green, 50, {}) &&
                FactsTest::Pays(*rules.join_reward_blue, 50, {});
     }},
    {"Socials/gift", R"(first letter earns 100.*gold)",
     [](FactsTest& t) { return FactsTest::Pays(*t.Data.Meta.social_reward, 100, {}) && t.AFirstLetterPaysOnce(); }},
    // Last of these, as it lets a day go by.
    {"Daily/tomorrow", R"(tomorrow for the next gift)", [](FactsTest& t) { return t.TheNextGiftComesTheNextDay(); }},
    {"Garden/empty", R"(ranked match grows a melon from a seed)",
     [](FactsTest& t) { return static_cast<bool>(t.Mode(GameMode::RANKED_PVP).seeded_lootbox_reward); }},

    // Names and codes.
    {"Rename/refused", R"(3 to 16 characters, without < or >)",
     [](FactsTest&) {
         using Standin::IsValidName;
         // Tries both sides of each limit: 2 characters fail and 3 pass, 16 pass and 17 fail. The
         // names with a bracket have 4 characters, so their length cannot be the reason that they
         // are refused.
         return !IsValidName("ab") && IsValidName("abc") && IsValidName(std::string(16, 'a')) &&
                !IsValidName(std::string(17, 'a')) && !IsValidName("a<bc") && !IsValidName("ab>c");
     }},
    {"Promo/hint", R"(works once)", [](FactsTest& t) { return t.APromoCodeWorksOnce(); }},

    // The tutorial.
    {"Tutorial/hello", R"(I am Cepheus)",
     [](FactsTest&) { return Engine::StringTable::Find("Tutorial")->Text("guide") == "Cepheus"; }},
    {"Tutorial/press-play", R"(Coach Patches)", [](FactsTest& t) { return t.Data.coach.name == "Coach Patches"; }},
    {"Tutorial/first-unit", R"(Bud has more health than Shroomi, so he goes in front)",
     [](FactsTest& t) { return t.DealtHp(BUD) > t.DealtHp(SHROOMI) && t.Kind(BUD).row < t.Kind(SHROOMI).row; }},
    {"Tutorial/second-unit", R"(whoever is in front.*shooter like Shroomi)",
     [](FactsTest& t) {
         // Shroomi stands behind the front row and does damage, and Bud does not look for the
         // weakest, so he strikes whoever is in front.
         return t.Kind(SHROOMI).row > 0 && Damages(t.Kind(SHROOMI)) && !t.Kind(BUD).attack.hunts_weakest;
     }},
    // Bud's spell comes ready before Shroomi's, and it is dropped on an enemy.
    {"Tutorial/spell", R"(Bud's spell is charged)",
     [](FactsTest& t) { return t.Kind(BUD).spell->cooldown < t.Kind(SHROOMI).spell->cooldown; }},
    {"Tutorial/drag-spell", R"(Bud's spell glows again.*drag it onto a target)",
     [](FactsTest& t) {
         // The shorter cooldown makes his spell the one that glows first. The target must be a
         // living enemy, as the player is told to drag the spell onto one.
         return t.Kind(BUD).spell->cooldown < t.Kind(SHROOMI).spell->cooldown &&
                t.Kind(BUD).spell->target == Protocol::SpellTargetType::ENEMY_ALIVE_UNIT;
     }},
    {"Tutorial/one-more", R"(one more.*two rounds.*three)",
     [](FactsTest& t) {
         // Reads the first two rounds by index, so the tutorial needs at least two. "One more" is
         // the difference between their limits, whatever the limits are.
         const GameModeMeta& tutorial = t.Mode(GameMode::TUTORIAL);
         const auto& rounds = *tutorial.rounds;
         return tutorial.rounds_to_win == 2 && t.Mode(GameMode::RANKED_PVP).rounds_to_win == 3 &&
                rounds[1]->max_basic_units_on_field == rounds[0]->max_basic_units_on_field + 1;
     }},
    {"Tutorial/reward", R"(melons)",
     [](FactsTest& t) { return !t.Reward(RewardMetaId::TUTORIAL_BATTLE_REWARD).lootboxes->empty(); }},
    {"Tutorial/open-cards", R"(Ten copies)",
     [](FactsTest& t) {
         // Equal ends of the range mean that the melon gives 10 copies without any chance in it,
         // which is just enough for the next tier.
         const Standin::Melon& melon = t.MelonOf(t.Reward(RewardMetaId::TUTORIAL_BATTLE_REWARD).lootboxes->front());
         return melon.min_duplicates == 10 && melon.max_duplicates == 10 && t.CopiesPerTierAre(10);
     }},
    {"Tutorial/pick-card", R"(Lily, your new healer)",
     [](FactsTest& t) {
         // `only` ties the melon to one unit. Were it unset, the player could be given another
         // card while the text speaks of Lily.
         const Standin::Melon& melon = t.MelonOf(t.Reward(RewardMetaId::TUTORIAL_BATTLE_REWARD).lootboxes->front());
         return melon.only == HEALTHY_ANGEL && t.Kind(HEALTHY_ANGEL).attack.heal > 0;
     }},
    // A ranked build ends within a minute, and the practice match's lasts an hour.
    {"Tutorial/farewell", R"(Leo the lion.*In their matches you build against the clock)",
     [](FactsTest& t) {
         // Leo must be among the units a new player starts with, or the text would introduce a
         // leader the player does not have.
         const auto& units = *t.Data.Meta.profile_settings->default_units;
         // Ranked rounds must all be quick and tutorial rounds must all be slow: the text sets the
         // clock of the coming matches against the match just played, so a tutorial round of 60
         // seconds or less would spoil the contrast.
         const auto quick = [](const Ref<RoundMeta>& round) { return round->build_phase_time <= 60; };
         return t.Kind(LEO).type == UnitType::LEADER &&
                std::ranges::any_of(units, [](const Ref<RewardUnit>& unit) { return unit->base == LEO; }) &&
                std::ranges::all_of(*t.Mode(GameMode::RANKED_PVP).rounds, quick) &&
                std::ranges::none_of(*t.Mode(GameMode::TUTORIAL).rounds, quick);
     }},
    // What each league gives the player who reaches it, as its stop on the road and its announcement tell it; last, as
    // it moves the player along the road.
    {"Road/bronze-stop", R"(Bronze League.*\+100 gold)",
     [](FactsTest& t) { return FactsTest::Pays(t.WelcomeOf(LeagueMetaId::BRONZE), 100, {}); },
     "Бронзовая лига.*\\+100 золота"},
    {"Road/silver-stop", R"(Silver League.*\+250 gold, a title)",
     [](FactsTest& t) { return t.GivesGoldAndLook(LeagueMetaId::SILVER, 250, true); },
     "Серебряная лига.*\\+250 золота, титул"},
    {"Road/gold-stop", R"(Gold League.*\+500 gold, a title)",
     [](FactsTest& t) { return t.GivesGoldAndLook(LeagueMetaId::GOLD, 500, true); },
     "Золотая лига.*\\+500 золота, титул"},
    {"Road/global-stop", R"(World League.*\+1,000 gold, a banner)",
     [](FactsTest& t) { return t.GivesGoldAndLook(LeagueMetaId::GLOBAL, 1000, false); },
     "Мировая лига.*\\+1000 золота, фон"},
    {"Road/promoted-gift", R"(gift that just came is from the league)",
     [](FactsTest& t) {
         // The id is tested before WelcomeOf, which dereferences it. Once every league is known to
         // give gold, one promotion is played to see that it arrives.
         return std::ranges::all_of(*t.Data.Meta.leagues,
                                    [&](const Ref<LeagueMeta>& league) {
                                        return league->join_reward_id && t.WelcomeOf(league->id).gold > 0;
                                    }) &&
                t.TheNextLeagueGivesItsGift();
     },
     "Подарок.*от лиги"},
};

/// Texts that a number or a unit's name marks, but that state no rule of the game, each with the reason.
const std::pair<const char*, const char*> NotFacts[] = {
    {"Tutorial/guide", "a name"},
    {"Boss Names/angry_stump_boss_4", "a name"},
    {"Shop Items/cepheus", "a name"},
    {"Units/party-hat", "a name"},
    {"LocalServices/slogan", "the sample advertisement's own claim"},
    {"Shop/one-time", "the server marks the offers that it sells once"},
    {"Challenges/re-roll", "a button, for one more challenge"},
    {"Challenges/all-claimed", "names that button"},
    {"Challenges/final-claimed", "a promise of the next day's challenges, which the server draws"},
    {"Challenges/unit-damage", "the server fills in the goal of each challenge"},
    {"Challenges/battle-damage", "the server fills in the goal of each challenge"},
    {"Challenges/weekly", "the mark of a challenge that the server deals for a week"},
    {"Melons/first", "a name"},
    {"Shop/best-value", "a badge that the server puts on an offer"},
    {"Errors/CHALLENGE_NOT_COMPLETED", "the server's refusal of a claim, which says what comes first"},
    {"Tutorial/your-name", "a saying"},
    {"Units/stranger-action", "the look of a unit that this version does not know"},
    {"Units/stranger-spell", "the look of a unit that this version does not know"},
    {"Units/stranger-role", "the look of a unit that this version does not know"},
};

/// What marks a text as a statement of the game's rules: a number, in figures or in words, an order or a rank (the
/// first, the best, the top), a span of time that a contest or a gift keeps (a week, tomorrow), what counts towards
/// something, or a unit.
bool NeedsAProof(const std::string& key, const std::string& text, const List<std::string>& units) {
    // Figures match anywhere, number words just as whole words in either case: "One" is found,
    // "someone" is not. The two strings are joined into one pattern. A new way to state an amount
    // has to be added here, or texts that use it go unnoticed.
    static const std::regex numbers(
        R"(\d|\b(one|two|three|four|five|six|seven|eight|nine|ten|eleven|twelve|twenty|hundred|once|twice|half|double)\b)"
        R"(|\b(first|second|third|best|top|weeks?|weekly|tomorrow|counts?)\b)",
        std::regex::icase);
    // What a unit is, does and casts needs a proof even without a number in it, so these are told
    // by their key and not by their words.
    static const std::regex qualities(R"(^Units/.*-(role|action|spell|passive)$)");
    // Must come before the other tests: a unit's story may well hold a number or name another
    // unit, and yet claim nothing about the rules.
    if (key.starts_with("Units/") && key.ends_with("-story"))
        return false;
    if (std::regex_search(text, numbers) || std::regex_match(key, qualities))
        return true;
    // A name has to stand as a whole word in the same case: "Bud's" counts, "buddy" does not. The
    // names are put into the pattern as they are, so a name with a character that is special in a
    // pattern would need escaping.
    return std::ranges::any_of(
        units, [&](const std::string& name) { return std::regex_search(text, std::regex("\\b" + name + "\\b")); });
}

TEST_F(FactsTest, EveryTextThatStatesAFactIsProvedByTheGame) {
    // One session serves all the proofs below, so what a proof does to the player stays for the
    // next.
    StartAtMenu();
    // The patterns are English, and Pays reads the names of the melons in the selected language,
    // so this has to come before the first proof.
    Engine::Localization::SelectLocale("en");
    for (const auto& [key, says, holds, inRussian] : Facts) {
        const std::string_view path = key;
        const size_t slash = path.find('/');
        const std::string text = Plain(
            Engine::StringTable::Find(std::string(path.substr(0, slash)))->Text(std::string(path.substr(slash + 1))));
        // The case of letters is ignored. A ".*" does not cross a line break, so the words joined
        // by one must stand in the same line of the text. Both checks go on after a failure, so
        // that one run shows all the texts that are out of date.
        EXPECT_TRUE(std::regex_search(text, std::regex(says, std::regex::icase)))
            << key << " now says \"" << text << "\": is its proof still the one for it?";
        // Runs even when the words did not match, as later proofs may build on what this one does
        // to the session.
        EXPECT_TRUE(holds(*this)) << key << ": \"" << text << "\" no longer holds";
    }
    // Switched after all the English checks, and the proofs are not run again: they have already
    // shown the claim, and only the words of the translation are left to compare.
    Engine::Localization::SelectLocale("ru");
    for (const auto& [key, says, holds, inRussian] : Facts) {
        // Most rows have no Russian pattern, and a null must not reach the regex.
        if (!inRussian)
            continue;
        const std::string_view path = key;
        const size_t slash = path.find('/');
        const std::string text = Plain(
            Engine::StringTable::Find(std::string(path.substr(0, slash)))->Text(std::string(path.substr(slash + 1))));
        // Here case matters. The regex compares single bytes, while a Cyrillic letter takes two in
        // UTF-8, so ignoring case would not work for these words; a pattern has to be written as
        // the text is.
        EXPECT_TRUE(std::regex_search(text, std::regex(inRussian))) << key << " now says \"" << text << "\" in Russian";
    }
}

// What a spell or a talent does, each of its effects, its text names: a shield is called a shield, not health.
TEST_F(FactsTest, EveryAbilityTellsEachOfItsEffects) {
    StartAtMenu();
    Engine::Localization::SelectLocale("en");
    // Taken once for all units; the texts themselves are read below, after the language was
    // chosen.
    const Handle<Engine::StringTable> units = Engine::StringTable::Find("Units");
    const auto expectToName = [&](const std::string& key, const Standin::Effect& effect) {
        const std::string text = Plain(units->Text(key));
        // Pairs what an effect does with a word that the text must then have. Might and haste have
        // a sign, so each appears twice: above 0 for a gain and below 0 for a loss. A bar in the
        // word allows either of two phrasings.
        const std::pair<bool, const char*> words[] = {{effect.shield > 0, "shield"},
                                                      {effect.heal > 0, "heal"},
                                                      {effect.might > 0, "harder|strengthen"},
                                                      {effect.might < 0, "weaken"},
                                                      {effect.haste > 0, "faster|hasten"},
                                                      {effect.haste < 0, "slow"},
                                                      {effect.stun > 0, "stun"},
                                                      {effect.priority > 0, "attack"},
                                                      {effect.mutes, "silence"},
                                                      {effect.revive > 0, "back"},
                                                      {effect.sprouts, "Pip"}};
        // Works in one direction: an effect without its word fails, but a word without its effect
        // goes unnoticed here and is left to the proofs in Facts.
        for (const auto& [has, word] : words)
            if (has) {
                // Part of a word is enough, so "heal" is found in "heals" and "slow" in "slows".
                EXPECT_TRUE(std::regex_search(text, std::regex(word, std::regex::icase)))
                    << key << ": \"" << text << "\" does not say \"" << word << "\"";
            }
    };
    // Goes through the roster and not a list of names, so a new unit is covered as soon as it is
    // in the content.
    for (const UnitKind& kind : Data.roster) {
        // Turns the name of the enum into the start of the key: BUMBLE_BEE becomes "bumble-bee",
        // and its texts are "bumble-bee-spell" and "bumble-bee-passive".
        const std::string id = Strings::Replace(Strings::ToLower(EnumName(kind.base)), "_", "-");
        if (kind.spell)
            expectToName(id + "-spell", kind.spell->effect);
        // Spell and passive are both optional; a unit that lacks one has no such text to check.
        if (kind.passive)
            expectToName(id + "-passive", kind.passive->effect);
    }
}

TEST_F(FactsTest, NoTextStatesAFactWithoutItsProof) {
    StartAtMenu();
    Engine::Localization::SelectLocale("en");
    const Handle<Engine::StringTable> units = Engine::StringTable::Find("Units");
    List<std::string> names;
    // A key is that of a unit when there is also a text for its role, as "bud" has "bud-role". The
    // names are collected as the player reads them in English, since they are searched for in
    // English texts.
    for (const std::string& key : units->Keys())
        if (units->FindText(key + "-role"))
            names.push_back(units->Text(key));

    // Holds full paths, with the table's name before the slash, in the form in which the loop
    // below builds them.
    std::set<std::string> proved;
    for (const auto& [key, says, holds, inRussian] : Facts)
        proved.insert(key);
    // The exceptions join the same set: for this check it makes no difference whether a text has a
    // proof or a reason for having none. The reasons are there for the reader.
    for (const auto& [key, reason] : NotFacts)
        proved.insert(key);
    // Counts the texts that were really examined, for the check at the end.
    int looked = 0;
    // Goes through the tables themselves rather than a list of them, so a new table comes under
    // the check without being named here.
    for (const Handle<Engine::StringTable>& table : Assets::All<Engine::StringTable>()) {
        for (const std::string& key : table->Keys()) {
            const std::string path = table->Name() + "/" + key;
            const std::string text = Plain(table->Text(key));
            // A name would match itself and be taken for a fact. The raw text is compared, as the
            // names were collected without removing markup, and the exception holds in the Units
            // table alone; the same word elsewhere is examined.
            if (table->Name() == "Units" && std::ranges::find(names, table->Text(key)) != names.end())
                continue; // a unit's own name
            ++looked;
            if (NeedsAProof(path, text, names)) {
                // The failure gives the path to use as the key of a new row, in Facts with a proof
                // or in NotFacts with a reason.
                EXPECT_TRUE(proved.contains(path)) << path << ": \"" << text << "\" states a fact that nothing proves";
            }
        }
    }
    // With no tables loaded the loops would find nothing and pass. The floor of 300 makes such a
    // run fail.
    EXPECT_GT(looked, 300);
}

} // namespace
