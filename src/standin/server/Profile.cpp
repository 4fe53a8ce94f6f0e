/*
 * Looks up and adds a player's cards, copies the publicly visible part of a profile into a
 * protocol record, and holds the rules for levels, balances and names. The collection level in
 * that record is the sum of `LevelOf` over the cards, worked out anew at each call.
 */
#include "standin/server/Profile.h"

#include "base/Utf8.h"
#include "standin/server/content/Content.h"

namespace Standin {

using namespace Protocol;

Ref<CollectionUnit> Profile::FindCard(UnitBase base) const {
    for (const Ref<CollectionUnit>& card : cards)
        if (card->base == base)
            return card;
    return nullptr;
}

CollectionUnit& Profile::CardFor(UnitBase base, int64_t now) {
    // `base` stays unique in `cards`, since a card is added only when the search finds none.
    if (!FindCard(base))
        cards.push_back(MakeRef<CollectionUnit>(CollectionUnit{.base = base, .obtained = now}));
    return *FindCard(base);
}

Ref<PublicProfile> Profile::ToPublic() const {
    const Ref<PublicProfile> profile = MakeRef<PublicProfile>();
    DescribePublicly(*profile);
    return profile;
}

void Profile::DescribePublicly(PublicProfile& profile) const {
    int levels = 0;
    for (const Ref<CollectionUnit>& card : cards)
        levels += LevelOf(*card);
    // What a record kept by the caller holds already is not copied again.
    auto keptId = std::move(profile.id);
    // The id was moved out first because the assignment below replaces the whole record. A new one
    // is made only for a record that had none or described another player.
    if (!keptId || keptId->value.AsOptional() != id)
        keptId = ProfileId(id);
    Ref<List<UnitCosmeticId>> keptCosmetics = std::move(profile.cosmetics);
    profile = PublicProfile{
        .id = std::move(keptId),
        .name = name,
        .crowns = crowns,
        .league = league,
        .joined = joined,
        .last_login = last_login,
        .stats = stats,
        .deck = deck,
        .pvp_rating = pvp_rating,
        .battle_pass_active = battle_pass_active,
        .team = team,
        .avatar = avatar,
        .title = title,
        .banner = banner,
        .collection_level = levels,
        .collection_size = cards.Count(),
        .cosmetics = Reused(keptCosmetics, cosmetics),
    };
}

int LevelOf(const CollectionUnit& card) {
    if (card.diamond > 0)
        return Unit::MaxLevel;
    if (card.gold >= 10)
        return Unit::MaxLevel - 1;
    // Silver counts up to 10, so that it never reaches the next gold: 10 silver give 11, 1 gold
    // gives 12, and 2 gold with 3 silver give 1 + 3 + 22 = 26.
    return card.bronze || card.silver || card.gold ? 1 + std::min(card.silver, 10) + 11 * card.gold : 0;
}

void AddTo(int& balance, int change) {
    // The sum is made in 64 bits, so it cannot overflow before it is clamped. A balance of 50
    // changed by -80 becomes 0, not an error, so a price must be checked beforehand.
    balance = static_cast<int>(std::clamp<int64_t>(int64_t{balance} + change, 0, 99'999'999));
}

bool IsValidName(std::string_view name) {
    // The parameter is unsigned because a signed char would make the bytes of non-ASCII letters
    // negative, and so less than a space.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == 0x7F || c == '<' || c == '>'; };
    // Counts the bytes that do not continue a UTF-8 sequence, so a two-byte letter is one
    // character.
    const auto characters = std::ranges::count_if(name, [](char c) { return (c & 0xC0) != 0x80; });
    return characters >= 3 && characters <= 16 && IsValidUtf8(name) && std::ranges::none_of(name, isForbidden);
}

} // namespace Standin
