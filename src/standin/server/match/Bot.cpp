/*
 * Plays a side by itself: it deals the cards, fills the line-up and uses the spells. Chance runs
 * through all of it, and the `care` of a skill is how often the best choice is taken over a random
 * one.
 */
#include "standin/server/match/Bot.h"

namespace Standin {

using namespace Protocol;

namespace {

/// Of the levels that the player has gained; the rest is the reward for upgrading.
constexpr float ShareOfLevels = 0.75f;
constexpr float FeedChance = 0.2f;

} // namespace

List<const Unit*> DealBotCards(const Content& content, const List<const Unit*>& facing, int crowns, Dice& dice) {
    const auto basesOf = [&](UnitType type) {
        return crowns < content.any_unit_from_crowns ? content.BasesHeldAt(crowns, type) : content.BasesOf(type);
    };
    List<const Unit*> cards{content.FindUnit(dice.Pick(basesOf(UnitType::LEADER)))};
    List<UnitBase> pool = basesOf(UnitType::BASIC);
    for (const Unit* counterpart : facing) {
        if (counterpart->Kind.type != UnitType::BASIC || pool.empty())
            continue;
        const UnitBase base = dice.Pick(pool);
        // No base is dealt twice. Once the pool is empty, the remaining counterparts get no card.
        pool.Remove(base);
        const auto gained = static_cast<float>(counterpart->Meta->level - 1);
        // Facing level 9, 8 levels gained become 6, which makes level 7; facing level 2, the
        // fraction is dropped and level 1 remains.
        cards.push_back(content.FindUnit(base, 1 + static_cast<int>(gained * ShareOfLevels)));
    }
    return cards;
}

void PlayCards(const Contender& bot, int limit, const Grid& grid, Lineup& lineup, Dice& dice) {
    for (const Unit* card : bot.Cards) {
        const bool isPlaced = std::ranges::any_of(lineup, [&](const auto& entry) { return entry.second == card; });
        const List<SlotMetaId> free = grid.FreeSlotsFor(card->Kind, lineup);
        // The free slots come best first, so a careful bot takes the front one. The limit also
        // counts units that were in the line-up before.
        if (card->Kind.type == UnitType::BASIC && !isPlaced && !free.empty() &&
            CountOf(lineup, UnitType::BASIC) < limit)
            lineup[dice.Chance(bot.Skill->care) ? free.front() : dice.Pick(free)] = card;
    }
}

bool PlaySpell(const BotSkill& skill, int player, Battle& battle, Dice& dice) {
    List<Place> ready;
    std::optional<Place> leader;
    for (const Fighter* fighter : battle.Living(player)) {
        if (battle.CanCast(fighter->At))
            ready.push_back(fighter->At);
        if (fighter->Kind().type == UnitType::LEADER && fighter->Charges == 0)
            leader = fighter->At;
    }
    if (ready.empty())
        return false;

    const Place caster = dice.Pick(ready);
    const std::optional<Place> best = battle.BestTarget(caster);
    // The leader noted has no charges and so is never the caster. It is fed for want of a good
    // target, or else one time in five. A best target also means that the list for the random pick
    // is not empty.
    if (leader && (!best || dice.Chance(FeedChance)))
        battle.Feed(caster, *leader);
    else if (best)
        battle.Cast(caster, dice.Chance(skill.care) ? *best : dice.Pick(battle.Targets(caster)));
    return true;
}

} // namespace Standin
