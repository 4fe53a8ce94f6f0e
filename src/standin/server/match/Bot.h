#pragma once

#include "standin/server/content/Content.h"
#include "standin/server/match/Battle.h"

namespace Standin {

/// One side of a match.
struct Contender {
    Ref<Protocol::PublicProfile> Profile;
    /// A bot plays them in this order, and the first leader takes the field unasked.
    List<const Unit*> Cards;
    /// Set units, which come on in this order as the rounds allow more.
    List<Ref<Protocol::UnitPlacement>> Placements;
    /// How many units fewer than allowed it fields.
    int Handicap = 0;
    /// Without one, the side plays no card and casts no spell by itself.
    std::optional<BotSkill> Skill;
};

/// Random cards for a rival with that many crowns, facing someone who holds `facing`: one for each of their ordinary
/// units, at about their levels.
List<const Unit*> DealBotCards(const Content& content, const List<const Unit*>& facing, int crowns, Dice& dice);

/// Adds cards to a line-up until it has `limit` ordinary units.
void PlayCards(const Contender& bot, int limit, const Grid& grid, Lineup& lineup, Dice& dice);

/// Has one of a side's ready units cast its spell or feed the leader. False when none was ready.
bool PlaySpell(const BotSkill& skill, int player, Battle& battle, Dice& dice);

} // namespace Standin
