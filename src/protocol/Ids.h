#pragma once

#include "protocol/Record.h"

namespace Protocol {

/// A number or a text that names one kind of thing, so that ids of different kinds cannot be mixed up. On the wire it
/// is a record with one field; in memory it is a plain value, fit to be a map key.
template <class Self, class Held>
struct Identifier {
    Identifier() = default;
    explicit Identifier(Held held) : value(std::move(held)) {}

    static Self ReadFrom(Reader& reader);
    void WriteTo(Builder& builder) const;

    bool Equals(const Self& other) const { return value == other.value; }
    size_t GetHashCode() const;
    std::string ToString() const;

    bool operator<(const Self& other) const {
        if constexpr (std::is_integral_v<Held>)
            return value < other.value;
        else
            return value.AsOptional() < other.value.AsOptional();
    }

    WIRE_FIELD(0, Held, value);
};

/// Calls X(Class, type of its value) for every id.
// clang-format off
#define PROTOCOL_IDS(X) \
    X(UnitMetaId, int32_t) \
    X(TitleMetaId, int32_t) \
    X(AvatarMetaId, int32_t) \
    X(BannerMetaId, int32_t) \
    X(ShopItemMetaId, int32_t) \
    X(UnitCosmeticId, int32_t) \
    X(TrophyRoadItemId, int32_t) \
    X(LootboxInstanceId, int32_t) \
    X(ChallengeInstanceId, int32_t) \
    X(ShopItemInstanceId, int32_t) \
    X(DailyRewardId, int32_t) \
    X(GameId, Required<std::string>) \
    X(LeaderboardId, Required<std::string>) \
    X(ProfileId, Required<std::string>) \
    X(DeviceId, Required<std::string>) \
    X(PromocodeId, Required<std::string>)
// clang-format on

#define DECLARE_ID(Class, Held)                                                                                        \
    struct Class : Identifier<Class, Held> {                                                                           \
        using Identifier::Identifier;                                                                                  \
    };
PROTOCOL_IDS(DECLARE_ID)
#undef DECLARE_ID

} // namespace Protocol
