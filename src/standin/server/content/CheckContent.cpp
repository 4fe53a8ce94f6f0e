#include "base/Format.h"
#include "engine/assets/DataNode.h"
#include "protocol/Builder.h"
#include "protocol/Fields.h"
#include "standin/server/Profile.h"
#include "standin/server/content/Content.h"
#include "standin/server/net/Link.h"

namespace Standin {

using namespace Protocol;

namespace {

/// Where a value was written. One that the data left out, or that follows from other data, is blamed on the nearest
/// entry around it.
struct Written {
    Written Field(std::string_view name) const {
        const DataNode* field = Node && Node->IsMap() ? Node->Find(name) : nullptr;
        return {field, field ? field->Location : Location};
    }

    Written Item(std::size_t index) const {
        const DataNode* item =
            Node && Node->IsList() && index < Node->Children.size() ? &Node->Children[index] : nullptr;
        return {item, item ? item->Location : Location};
    }

    const DataNode* Node;
    DataLocation Location;
};

template <class... Args>
void Expect(bool holds, const Written& where, Pattern mistake, const Args&... args) {
    if (!holds)
        throw DataError(where.Location, Format(mistake, args...));
}

/// Walks every record, and looks up each value that names something.
template <class T>
void CheckNames(const Content& content, const T& value, const Written& where) {
    const Meta& meta = content.Meta;
    if constexpr (std::is_same_v<T, UnitBase> || std::is_same_v<T, UnitMetaId>) {
        Expect(content.FindUnit(value), where, "the roster has no unit {}", value);
    } else if constexpr (std::is_same_v<T, LootboxMetaId>) {
        Expect(!!FindBy(meta.lootboxes, &LootboxMeta::id, value), where, "there is no lootbox {}", value);
    } else if constexpr (std::is_same_v<T, RewardMetaId>) {
        Expect(!!FindBy(meta.rewards, &RewardMeta::id, value), where, "there is no reward {}", value);
    } else if constexpr (std::is_same_v<T, FieldMetaId>) {
        Expect(!!FindBy(meta.fields, &FieldMeta::id, value), where, "there is no field {}", value);
    } else if constexpr (std::is_same_v<T, ChallengeMetaId>) {
        Expect(!!FindBy(meta.challenges, &ChallengeMeta::id, value), where, "there is no challenge {}", value);
    } else if constexpr (std::is_same_v<T, AvatarMetaId>) {
        Expect(meta.profile_settings->all_avatars->Contains(value), where, "there is no avatar {}", value);
    } else if constexpr (std::is_same_v<T, BannerMetaId>) {
        Expect(meta.profile_settings->all_banners->Contains(value), where, "there is no banner {}", value);
    } else if constexpr (std::is_same_v<T, TitleMetaId>) {
        Expect(meta.profile_settings->all_titles->Contains(value), where, "there is no title {}", value);
    } else if constexpr (IsOptional<T> || IsRequired<T> || IsRef<T>) {
        if (value)
            CheckNames(content, *value, where);
    } else if constexpr (IsList<T>) {
        for (std::size_t i = 0; i < value.size(); ++i)
            CheckNames(content, value[i], where.Item(i));
    } else if constexpr (std::is_class_v<T>) {
        ForEachField(
            value, [&](FieldInfo field, const auto& member) { CheckNames(content, member, where.Field(field.Name)); });
    }
}

} // namespace

void CheckContent(const Content& content, const DataNode& written) {
    const Written all{&written, written.Location};
    CheckNames(content, content.Meta, all);
    CheckNames(content, content, all);
    for (std::size_t i = 0; i < content.roster.size(); ++i) {
        const UnitKind& kind = content.roster[i];
        Expect(kind.hp > 0 && kind.attack.rate > 0, all.Field("roster").Item(i), "{} needs hit points and a rate",
               kind.base);
    }
    for (std::size_t i = 0; i < content.Meta.game_modes->size(); ++i) {
        const GameModeMeta& mode = *(*content.Meta.game_modes)[i];
        Expect(mode.time_scale > 0 && mode.rounds_to_win > 0 && mode.rounds->Count() >= 2 * mode.rounds_to_win - 1,
               all.Field("game_modes").Item(i), "{} needs a time scale and enough rounds to decide it", mode.type);
    }

    Expect(!content.new_player_names.empty(), all, "a new player needs a name: 'new_player_names' is empty");
    for (std::size_t i = 0; i < content.new_player_names.size(); ++i)
        Expect(IsValidName(Format("{}999", content.new_player_names[i].name)), all.Field("new_player_names").Item(i),
               "a new player's name and a number must make a name that a player could choose");

    constexpr int RestOfHello = 256;
    Builder builder(Link::MaxPayload * 8);
    content.PublicMeta->WriteTo(builder);
    Expect(builder.GetBuffer().size() + RestOfHello <= Link::MaxPayload, all, "the meta is too large for a hello");
}

} // namespace Standin
