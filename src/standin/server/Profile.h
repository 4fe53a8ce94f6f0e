#pragma once

#include "protocol/records/Profile.h"
#include "protocol/records/Rewards.h"
#include "protocol/records/Units.h"

namespace Standin {

/// What a player owns and is known by. What only one feature needs is in that feature's own section of the save file.
struct Profile {
    /// Empty when the player has no copy of the unit.
    Ref<Protocol::CollectionUnit> FindCard(Protocol::UnitBase base) const;
    /// Adds a card without copies if need be.
    Protocol::CollectionUnit& CardFor(Protocol::UnitBase base, int64_t now);
    Ref<Protocol::PublicProfile> ToPublic() const;
    /// The same into a record that the caller keeps.
    void DescribePublicly(Protocol::PublicProfile& profile) const;

    WIRE_FIELD(0, std::string, id);
    WIRE_FIELD(1, std::string, name);
    WIRE_FIELD(2, int64_t, joined);
    WIRE_FIELD(3, int64_t, last_login);
    WIRE_FIELD(4, int, gold);
    WIRE_FIELD(5, int, seeds);
    WIRE_FIELD(6, int, crowns);
    WIRE_FIELD(7, int, pvp_rating);
    WIRE_FIELD(8, std::optional<Protocol::LeagueMetaId>, league);
    WIRE_FIELD(9, Protocol::Team, team);
    WIRE_FIELD(10, int, team_tokens);
    WIRE_FIELD(11, bool, battle_pass_active);
    WIRE_FIELD(12, Protocol::AvatarMetaId, avatar);
    WIRE_FIELD(13, Protocol::TitleMetaId, title);
    WIRE_FIELD(14, Protocol::BannerMetaId, banner);
    WIRE_FIELD(15, List<Protocol::AvatarMetaId>, avatars);
    WIRE_FIELD(16, List<Protocol::TitleMetaId>, titles);
    WIRE_FIELD(17, List<Protocol::BannerMetaId>, banners);
    WIRE_FIELD(18, List<Protocol::UnitCosmeticId>, cosmetics);
    WIRE_FIELD(19, List<Ref<Protocol::CollectionUnit>>, cards);
    WIRE_FIELD(20, Ref<Protocol::Deck>, deck, .IsOptional = true);
    WIRE_FIELD(21, Ref<Protocol::PublicProfileStats>, stats);
    WIRE_FIELD(22, List<Protocol::RewardMetaId>, unclaimed_rewards);
};

/// 0 for a card without copies.
int LevelOf(const Protocol::CollectionUnit& card);

/// Changes a balance, which stays between 0 and a ceiling that keeps sums of balances from overflowing.
void AddTo(int& balance, int change);

bool IsValidName(std::string_view name);

} // namespace Standin
