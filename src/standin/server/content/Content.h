#pragma once

#include "protocol/records/Meta.h"
#include "protocol/records/Profile.h"
#include "protocol/records/PublicMeta.h"
#include "standin/server/content/UnitKind.h"

#include <filesystem>
#include <map>

class CopyBudget;

struct DataNode;

namespace Standin {

struct BotSkill {
    /// The chance that a unit is placed or a spell aimed well rather than at random.
    WIRE_FIELD(0, float, care);
    /// Seconds between casts, on average.
    WIRE_FIELD(1, float, hesitation);
};

/// A name in one language.
struct LocalName {
    WIRE_FIELD(0, std::string, locale);
    WIRE_FIELD(1, std::string, name);
};

/// The name of the locale's language ("ru" for "ru-RU"), if the list has one.
const std::string* NameIn(const List<LocalName>& names, std::string_view locale);

/// Someone whom the bot plays.
struct Rival {
    /// With the name in the locale's language, where the rival has one.
    Ref<Protocol::PublicProfile> ToProfile(std::string_view locale = {}) const;

    WIRE_FIELD(0, std::string, name);
    /// For a character of the game, such as the coach: its name in other languages. Its id keeps to `name`.
    WIRE_FIELD(6, List<LocalName>, local_names);
    WIRE_FIELD(1, Protocol::AvatarMetaId, avatar);
    WIRE_FIELD(2, Protocol::BannerMetaId, banner);
    WIRE_FIELD(3, Protocol::TitleMetaId, title);
    WIRE_FIELD(4, int, crowns);
    WIRE_FIELD(5, List<Protocol::UnitCosmeticId>, cosmetics);
};

/// A lootbox in short.
struct Melon {
    WIRE_FIELD(0, Protocol::LootboxMetaId, id);
    WIRE_FIELD(1, List<Protocol::LootboxAppearance>, appearances);
    WIRE_FIELD(2, int, min_duplicates);
    WIRE_FIELD(3, int, max_duplicates);
    WIRE_FIELD(4, std::optional<Protocol::UnitBase>, only);
};

/// The server's static data. Each top-level key of its files names a field of `Meta` or one of those below.
class Content {
public:
    /// Reads every .yml file of the folder, and checks that it is whole: whatever it names exists, and a hello can
    /// carry it. Throws a `DataError` at the first mistake.
    explicit Content(const std::filesystem::path& folder);
    /// The same for the entries of those files, gathered into one map.
    explicit Content(const DataNode& all);
    Content(const Content&) = delete;

    /// Null when there is none.
    const Unit* FindUnit(Protocol::UnitMetaId id) const;
    /// A unit that has no such level comes at level 1.
    const Unit* FindUnit(Protocol::UnitBase base, int level = 1) const;
    List<Protocol::UnitBase> BasesOf(Protocol::UnitType type) const;
    /// Those that a player holds at that many crowns for certain: the first cards, the tutorial's, and those that the
    /// trophy road has given by name by then. A melon counts only when it holds one unit.
    List<Protocol::UnitBase> BasesHeldAt(int crowns, Protocol::UnitType type) const;
    /// A rival's, which grows with its crowns from the beginner's to the bot's whole skill.
    BotSkill SkillAt(int crowns) const;
    /// What a new player who logs in with that locale is called, before a number.
    const std::string& NewPlayerNameFor(std::string_view locale) const;

    Protocol::Meta Meta;
    Ref<Protocol::PublicMeta> PublicMeta;

    WIRE_FIELD(0, float, level_growth);
    /// What each tier, bronze to diamond, multiplies a unit's amounts by, on top of its level.
    WIRE_FIELD(9, List<float>, tier_strength);
    WIRE_FIELD(1, List<UnitKind>, roster);
    WIRE_FIELD(2, List<Melon>, melons);
    WIRE_FIELD(3, BotSkill, bot_skill);
    WIRE_FIELD(11, BotSkill, beginner_bot_skill);
    WIRE_FIELD(4, List<Rival>, rivals);
    WIRE_FIELD(5, Rival, coach);
    WIRE_FIELD(6, Rival, boss_keeper);
    WIRE_FIELD(7, List<Ref<Protocol::UnitPlacement>>, training_placements);
    /// For each round won in a ranked match.
    WIRE_FIELD(8, int, team_tokens_per_round);
    /// Below these crowns a rival fields only the units that a player holds by then, and plays with less skill.
    WIRE_FIELD(10, int, any_unit_from_crowns);
    /// By the language that the game logs in with; the first stands for any other.
    WIRE_FIELD(12, List<LocalName>, new_player_names);

private:
    /// What the files made of like items spends from `budget`, which what was read of them spent from already.
    void Load(const DataNode& all, CopyBudget& budget);
    void DeriveUnits(const DataNode& written);
    void DeriveLootboxes();

    std::map<Protocol::UnitMetaId, Unit> _units;
};

/// Throws unless the content is whole, at the place in `written`, the data that it was read from, that is wrong.
void CheckContent(const Content& content, const DataNode& written);

/// The first record of a list whose member has a value; empty when there is none.
template <class R, class Member, class Key>
Ref<R> FindBy(const Ref<List<Ref<R>>>& records, Member R::*member, const Key& key) {
    for (const Ref<R>& record : *records)
        if ((*record).*member == key)
            return record;
    return nullptr;
}

template <class T>
Ref<List<T>> Shared(List<T> items) {
    return MakeRef<List<T>>(std::move(items));
}

/// An object of a status that is built again each second. It is kept, and made anew only while a status that was sent
/// still holds it, so that a status that finds nothing changed costs no allocation. The caller sets all of it.
template <class T>
T& Reused(Ref<T>& kept) {
    if (!kept || kept.Shared().use_count() > 1)
        kept = MakeRef<T>();
    return *kept;
}

/// The same for a copy of a list.
template <class T>
const Ref<List<T>>& Reused(Ref<List<T>>& kept, const List<T>& items) {
    Reused(kept) = items;
    return kept;
}

/// The same for a list of records, of which `fill` sets each whole.
template <class T, class Fill>
const Ref<List<Ref<T>>>& Reused(Ref<List<Ref<T>>>& kept, int count, Fill fill) {
    List<Ref<T>>& records = Reused(kept);
    records.resize(count);
    for (int i = 0; i < count; ++i)
        fill(Reused(records[i]), i);
    return kept;
}

} // namespace Standin
