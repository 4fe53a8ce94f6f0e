/*
 * Refuses static data that is not whole by throwing a `DataError` at the first mistake it meets.
 * `CheckContent` gathers the ids that the meta defines into sets, then walks the meta and the
 * content field by field and looks up the values that name something. The walk follows the written
 * data in step with the values, so that an error can point to its place in the files. Checks of
 * units, game modes and new players' names come next, and last the encoded size of the public
 * meta. All of it needs the units, lootboxes and public meta to have been derived already.
 */
#include "base/Errors.h"
#include "base/Format.h"
#include "engine/assets/DataNode.h"
#include "protocol/Builder.h"
#include "protocol/Fields.h"
#include "standin/server/Profile.h"
#include "standin/server/content/Content.h"
#include "standin/server/net/Link.h"

#include <set>

namespace Standin {

using namespace Protocol;

namespace {

/// Where a value was written. One that the data left out, or that follows from other data, is blamed on the nearest
/// entry around it.
struct Written {
    // `Node` may come out null while `Location` stays usable, so calls can be chained without a
    // test: `all.Field("roster").Item(3)` falls back to the list, then to the whole.
    Written Field(std::string_view name) const {
        const DataNode* field = Node && Node->IsMap() ? Node->Find(name) : nullptr;
        return {field, field ? field->Location : Location};
    }

    // A list in memory can be longer than the written one, since deriving units and lootboxes
    // appends to the meta's lists. An index past the written end takes the list's own place.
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

/// The top-level entry that holds the most of the data: the place to blame for a mistake of the whole.
Written Largest(const DataNode& written) {
    Written largest{&written, written.Location};
    std::size_t most = 0;
    for (const DataNode& entry : written.Entries()) {
        std::size_t size = 0;
        // A stack of open nodes stands in for recursion. For `a: [10, 20]` the entry counts 2, one
        // for itself and one for its key, and each number 3, which makes 8.
        for (std::vector<const DataNode*> open{&entry}; !open.empty();) {
            const DataNode& node = *open.back();
            open.pop_back();
            size += 1 + node.Key.size() + node.Scalar.size();
            for (const DataNode& child : node.Children)
                open.push_back(&child);
        }
        if (size > most)
            largest = {&entry, entry.Location}, most = size;
    }
    return largest;
}

/// What the meta has for a value to name, so that each name is looked up at once, however long the lists are.
struct Known {
    // The ids are copied here, so a lootbox added to the meta afterwards would count as unknown.
    explicit Known(const Meta& meta)
        : Lootboxes(IdsOf(meta.lootboxes, &LootboxMeta::id)), Rewards(IdsOf(meta.rewards, &RewardMeta::id)),
          Fields(IdsOf(meta.fields, &FieldMeta::id)), Challenges(IdsOf(meta.challenges, &ChallengeMeta::id)),
          Avatars(meta.profile_settings->all_avatars->begin(), meta.profile_settings->all_avatars->end()),
          Banners(meta.profile_settings->all_banners->begin(), meta.profile_settings->all_banners->end()),
          Titles(meta.profile_settings->all_titles->begin(), meta.profile_settings->all_titles->end()) {}

    template <class R, class Id>
    static std::set<Id> IdsOf(const Ref<List<Ref<R>>>& records, Id R::*member) {
        std::set<Id> ids;
        for (const Ref<R>& record : *records)
            ids.insert((*record).*member);
        return ids;
    }

    std::set<LootboxMetaId> Lootboxes;
    std::set<RewardMetaId> Rewards;
    std::set<FieldMetaId> Fields;
    std::set<ChallengeMetaId> Challenges;
    std::set<AvatarMetaId> Avatars;
    std::set<BannerMetaId> Banners;
    std::set<TitleMetaId> Titles;
};

/// Walks every record, and looks up each value that names something.
template <class T>
void CheckNames(const Content& content, const Known& known, const T& value, const Written& where) {
    // The order of the branches matters: ids are structs too, so they must be picked out before
    // the general branch for classes at the end.
    if constexpr (std::is_same_v<T, UnitBase> || std::is_same_v<T, UnitMetaId>) {
        Expect(content.FindUnit(value), where, "the roster has no unit {}", value);
    } else if constexpr (std::is_same_v<T, LootboxMetaId>) {
        Expect(known.Lootboxes.contains(value), where, "there is no lootbox {}", value);
    } else if constexpr (std::is_same_v<T, RewardMetaId>) {
        Expect(known.Rewards.contains(value), where, "there is no reward {}", value);
    } else if constexpr (std::is_same_v<T, FieldMetaId>) {
        Expect(known.Fields.contains(value), where, "there is no field {}", value);
    } else if constexpr (std::is_same_v<T, ChallengeMetaId>) {
        Expect(known.Challenges.contains(value), where, "there is no challenge {}", value);
    } else if constexpr (std::is_same_v<T, AvatarMetaId>) {
        Expect(known.Avatars.contains(value), where, "there is no avatar {}", value);
    } else if constexpr (std::is_same_v<T, BannerMetaId>) {
        Expect(known.Banners.contains(value), where, "there is no banner {}", value);
    } else if constexpr (std::is_same_v<T, TitleMetaId>) {
        Expect(known.Titles.contains(value), where, "there is no title {}", value);
    } else if constexpr (IsOptional<T> || IsRequired<T> || IsRef<T>) {
        // An empty value names nothing and passes. The wrapper has no node of its own in the data,
        // so `where` is handed on as it is.
        if (value)
            CheckNames(content, known, *value, where);
    } else if constexpr (IsList<T>) {
        for (std::size_t i = 0; i < value.size(); ++i)
            CheckNames(content, known, value[i], where.Item(i));
    } else if constexpr (std::is_class_v<T>) {
        ForEachField(value, [&](FieldInfo field, const auto& member) {
            CheckNames(content, known, member, where.Field(field.Name));
        });
    }
}

} // namespace

void CheckContent(const Content& content, const DataNode& written) {
    const Written all{&written, written.Location};
    const Known known(content.Meta);
    // Two walks are needed because `Meta` is not declared as a wire field of `Content`. Both start
    // at the same map, since the keys of both stand side by side at the top level.
    CheckNames(content, known, content.Meta, all);
    CheckNames(content, known, content, all);
    for (std::size_t i = 0; i < content.roster.size(); ++i) {
        const UnitKind& kind = content.roster[i];
        // A number that the data leaves out is read as zero, so this also catches a forgotten one.
        Expect(kind.hp > 0 && kind.attack.rate > 0, all.Field("roster").Item(i), "{} needs hit points and a rate",
               kind.base);
    }
    for (std::size_t i = 0; i < content.Meta.game_modes->size(); ++i) {
        const GameModeMeta& mode = *(*content.Meta.game_modes)[i];
        // The longest match is one round short of a win for both sides, plus the round that
        // decides it. With 3 rounds to win that is 2 + 2 + 1 = 5, so a mode with 4 rounds is
        // refused.
        Expect(mode.time_scale > 0 && mode.rounds_to_win > 0 && mode.rounds->Count() >= 2 * mode.rounds_to_win - 1,
               all.Field("game_modes").Item(i), "{} needs a time scale and enough rounds to decide it", mode.type);
    }

    // `NewPlayerNameFor` falls back on the first entry without looking whether there is one.
    Expect(!content.new_player_names.empty(), all, "a new player needs a name: 'new_player_names' is empty");
    for (std::size_t i = 0; i < content.new_player_names.size(); ++i)
        Expect(IsValidName(Format("{}999", content.new_player_names[i].name)), all.Field("new_player_names").Item(i),
               "a new player's name and a number must make a name that a player could choose");

    constexpr int RestOfHello = 256;
    // The builder gets eight times the room of a payload, so that a meta that is too large can
    // still be measured and its size reported.
    Builder builder(Link::MaxPayload * 8);
    std::string size;
    bool fits = false;
    try {
        content.PublicMeta->WriteTo(builder);
        size = Format("{}", builder.GetBuffer().size());
        // A meta of exactly `MaxPayload` - 256 bytes still fits; one byte more does not.
        fits = builder.GetBuffer().size() + RestOfHello <= Link::MaxPayload;
    } catch (const OutOfRangeError&) {
        size = Format("more than {}", Link::MaxPayload * 8); // all the room that it was given
    }
    Expect(fits, Largest(written),
           "the meta takes {} bytes, more than a hello holds ({}); this entry is the largest part of it", size,
           Link::MaxPayload - RestOfHello);
}

} // namespace Standin
