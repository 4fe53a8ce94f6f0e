#include "base/Format.h"
#include "protocol/Builder.h"
#include "protocol/Fields.h"
#include "standin/server/content/Content.h"
#include "standin/server/net/Link.h"

namespace Standin {

using namespace Protocol;

namespace {

template <class... Args>
void Expect(bool holds, Pattern mistake, const Args&... args) {
    if (!holds)
        throw Exception("The server's data: " + Format(mistake, args...));
}

/// Walks every record, and looks up each value that names something.
template <class T>
void CheckNames(const Content& content, const T& value) {
    const Meta& meta = content.Meta;
    if constexpr (std::is_same_v<T, UnitBase> || std::is_same_v<T, UnitMetaId>) {
        Expect(content.FindUnit(value), "the roster has no unit {}", value);
    } else if constexpr (std::is_same_v<T, LootboxMetaId>) {
        Expect(!!FindBy(meta.lootboxes, &LootboxMeta::id, value), "there is no lootbox {}", value);
    } else if constexpr (std::is_same_v<T, RewardMetaId>) {
        Expect(!!FindBy(meta.rewards, &RewardMeta::id, value), "there is no reward {}", value);
    } else if constexpr (std::is_same_v<T, FieldMetaId>) {
        Expect(!!FindBy(meta.fields, &FieldMeta::id, value), "there is no field {}", value);
    } else if constexpr (std::is_same_v<T, ChallengeMetaId>) {
        Expect(!!FindBy(meta.challenges, &ChallengeMeta::id, value), "there is no challenge {}", value);
    } else if constexpr (std::is_same_v<T, AvatarMetaId>) {
        Expect(meta.profile_settings->all_avatars->Contains(value), "there is no avatar {}", value);
    } else if constexpr (std::is_same_v<T, BannerMetaId>) {
        Expect(meta.profile_settings->all_banners->Contains(value), "there is no banner {}", value);
    } else if constexpr (std::is_same_v<T, TitleMetaId>) {
        Expect(meta.profile_settings->all_titles->Contains(value), "there is no title {}", value);
    } else if constexpr (IsOptional<T> || IsRequired<T> || IsRef<T>) {
        if (value)
            CheckNames(content, *value);
    } else if constexpr (IsList<T>) {
        for (const auto& item : value)
            CheckNames(content, item);
    } else if constexpr (std::is_class_v<T>) {
        ForEachField(value, [&](FieldInfo, const auto& member) { CheckNames(content, member); });
    }
}

} // namespace

void CheckContent(const Content& content) {
    CheckNames(content, content.Meta);
    CheckNames(content, content);
    for (const UnitKind& kind : content.roster)
        Expect(kind.hp > 0 && kind.attack.rate > 0, "{} needs hit points and a rate", kind.base);
    for (const Ref<GameModeMeta>& mode : *content.Meta.game_modes)
        Expect(mode->time_scale > 0 && mode->rounds_to_win > 0 && mode->rounds->Count() >= 2 * mode->rounds_to_win - 1,
               "{} needs a time scale and enough rounds to decide it", mode->type);
    Expect(content.Meta.config->game_update_delay > 0, "game_update_delay must be above 0");

    constexpr int RestOfHello = 256;
    Builder builder(Link::MaxPayload * 8);
    content.PublicMeta->WriteTo(builder);
    Expect(builder.GetBuffer().size() + RestOfHello <= Link::MaxPayload, "the meta is too large for a hello");
}

} // namespace Standin
