/*
 * Loads the server's static data from YAML and derives from it what the files leave implicit. The
 * folder's files are merged into one map, from which `Load` fills both the protocol's `Meta` and
 * the fields of `Content`. It then builds a unit for each level of the roster, turns melons into
 * lootboxes, picks out the public part of the meta and has the whole checked. The lookups further
 * down rely on that check and do not repeat it.
 */
#include "standin/server/content/Content.h"

#include "base/Quote.h"
#include "engine/assets/DataLoader.h"
#include "standin/server/content/FieldData.h"

#include <deque>
#include <set>
#include <unordered_map>

namespace Standin {

using namespace Protocol;
namespace fs = std::filesystem;

namespace {

/// The top-level entries of all files as one map. Its locations point into `names`. What is read spends from `budget`,
/// and the files are bounded together as the game's are.
DataNode ReadFolder(const fs::path& folder, std::deque<std::string>& names, CopyBudget& budget) {
    // The names are in a deque because locations keep pointers to them: adding to its end leaves
    // the earlier strings where they are, which a vector would not.
    DataNode all{.Kind = DataNode::Kinds::Map, .Location = {&names.emplace_back(folder.filename()), 1}};
    std::unordered_map<std::string, DataLocation> given;
    DataFileBounds bounds;
    // A directory is listed in no particular order. The set sorts the paths, so the order of the
    // entries, and which of two equal keys counts as the earlier, is the same on every run.
    for (const fs::path& path : std::set<fs::path>(fs::directory_iterator(folder), {})) {
        if (path.extension() != ".yml")
            continue;
        const std::string& name = names.emplace_back(folder.filename() / path.filename());
        const std::size_t size = bounds.Count(path, {&name, 1});
        DataNode file = ParseYaml(DataFileBounds::Read(path, size, {&name, 1}), &name, budget);
        for (const DataNode& entry : file.Entries())
            if (const auto [earlier, isNew] = given.try_emplace(entry.Key, entry.Location); !isNew)
                entry.Fail("{} is already given at {}", Quote(entry.Key), earlier->second);
        std::ranges::move(file.Children, std::back_inserter(all.Children)); // What was read is held once.
    }
    return all;
}

// The challenge and profile settings do not go out whole: one field of each is lifted out, and
// lists such as the default units stay behind.
Ref<PublicMeta> PublicPartOf(const Meta& meta) {
    return MakeRef<PublicMeta>(PublicMeta{
        .version = meta.version,
        .fields = meta.fields,
        .units = meta.units,
        .game_modes = meta.game_modes,
        .lootboxes = meta.lootboxes,
        .rewards = meta.rewards,
        .challenges = meta.challenges,
        .daily_challenges_update_local_times = meta.challenges_settings->daily_challenges_update_local_times,
        .leagues = meta.leagues,
        .infusion_settings = meta.infusion_settings,
        .bosses = meta.bosses,
        .daily_rewards = meta.daily_rewards,
        .max_restored_seeds = meta.profile_settings->max_restored_seeds,
        .trophy_road_items = meta.trophy_road_items,
    });
}

} // namespace

Ref<PublicProfile> Rival::ToProfile(std::string_view locale) const {
    const std::string* local = NameIn(local_names, locale);
    return MakeRef<PublicProfile>(PublicProfile{
        .id = ProfileId("rival:" + name),
        .name = local ? *local : name,
        .crowns = crowns,
        .stats = MakeRef<PublicProfileStats>(PublicProfileStats{
            .games_won = crowns / 20, .games_played = crowns / 12, .duels_won = crowns / 150, .units_killed = crowns}),
        .pvp_rating = crowns / 2,
        .avatar = avatar,
        .title = title,
        .banner = banner,
        .cosmetics = Shared(cosmetics),
    });
}

Content::Content(const fs::path& folder) {
    std::deque<std::string> names;
    CopyBudget budget;
    // Parsing and the later copying spend from the same budget. `names` must outlive `all`, whose
    // locations point into it.
    const DataNode all = ReadFolder(folder, names, budget);
    Load(all, budget);
}

Content::Content(const DataNode& all) {
    CopyBudget budget;
    Load(all, budget);
}

void Content::Load(const DataNode& all, CopyBudget& budget) {
    // Each call returns the names of its own record's fields. Unknown keys can be refused only
    // against both lists together, or the keys of one record would be mistakes to the other.
    List<std::string_view> known = ReadFields<NumberCheck::Ranges>(all, Meta, budget);
    for (const std::string_view name : ReadFields<NumberCheck::Ranges>(all, *this, budget))
        known.push_back(name);
    RefuseUnknownKeys(all, known);

    // The order counts: the public part is taken from the finished meta, and the check looks up
    // units and lootboxes that the two steps before it add.
    DeriveUnits(all);
    DeriveLootboxes();
    PublicMeta = PublicPartOf(Meta);
    CheckContent(*this, all);
}

void Content::DeriveUnits(const DataNode& written) {
    // This cannot wait for `CheckContent`, since the factors are indexed by tier just below.
    // `!(factor > 0)` also refuses a NaN, which `factor <= 0` would let through.
    if (tier_strength.Count() != 4 || std::ranges::any_of(tier_strength, [](float factor) { return !(factor > 0); })) {
        const DataNode* field = written.Find("tier_strength");
        throw DataError(field ? field->Location : written.Location,
                        "tier_strength needs a factor above 0 for each of the four tiers");
    }
    for (const UnitKind& kind : roster) {
        // Leaders cannot be upgraded. Level 1 comes last, since a card that the player lacks is shown with the last
        // meta of its base.
        for (int level = kind.type == UnitType::LEADER ? 1 : Unit::MaxLevel; level >= 1; --level) {
            // With a growth of 0.5 and a tier factor of 1.5, level 4 gets 2 * 1.5 = 3.
            const float strength =
                std::pow(static_cast<float>(level), level_growth) * tier_strength[Unit::TierOf(level) - 1];
            const Unit& unit = _units.try_emplace(Unit::IdOf(kind.base, level), kind, level, strength).first->second;
            Meta.units->push_back(unit.Meta);
        }
    }
}

void Content::DeriveLootboxes() {
    for (const Melon& melon : melons) {
        const Ref<LootboxMeta> lootbox = LootboxMeta::WithEmptyLists();
        lootbox->id = melon.id;
        lootbox->appearances = Shared(melon.appearances);
        // A melon without `only` can hold any basic unit, all with the same weight.
        for (const UnitBase base : melon.only ? List<UnitBase>{*melon.only} : BasesOf(UnitType::BASIC))
            lootbox->items->push_back(MakeRef<LootboxItemMeta>(LootboxItemMeta{.unit = base,
                                                                               .min_duplicates = melon.min_duplicates,
                                                                               .max_duplicates = melon.max_duplicates,
                                                                               .weight = 1}));
        Meta.lootboxes->push_back(lootbox);
    }
}

// The pointer stays good as long as the content does, since a map does not move its elements.
const Unit* Content::FindUnit(UnitMetaId id) const {
    const auto found = _units.find(id);
    return found == _units.end() ? nullptr : &found->second;
}

// Level 1 exists for each unit of the roster, so null means that the roster lacks the base. A
// leader asked for at level 5 comes at level 1.
const Unit* Content::FindUnit(UnitBase base, int level) const {
    const Unit* unit = FindUnit(Unit::IdOf(base, level));
    return unit ? unit : FindUnit(Unit::IdOf(base, 1));
}

List<UnitBase> Content::BasesOf(UnitType type) const {
    List<UnitBase> bases;
    for (const UnitKind& kind : roster)
        if (kind.type == type)
            bases.push_back(kind.base);
    return bases;
}

List<UnitBase> Content::BasesHeldAt(int crowns, UnitType type) const {
    List<UnitBase> bases;
    const auto add = [&](const RewardContent& reward) {
        List<UnitBase> given;
        for (const Ref<RewardUnit>& unit : *reward.units)
            given.push_back(unit->base);
        // A lootbox that was not made from a melon is passed over, as is a melon that may hold
        // several units.
        for (const LootboxMetaId id : *reward.lootboxes)
            if (const auto melon = std::ranges::find(melons, id, &Melon::id); melon != melons.end() && melon->only)
                given.push_back(*melon->only);
        for (const UnitBase base : given)
            if (const Unit* unit = FindUnit(base); unit && unit->Kind.type == type && !bases.Contains(base))
                bases.push_back(base);
    };
    // The first cards are dressed up as a reward to go through the same filter. `add` reads both
    // lists, so the lootboxes are given as an empty one.
    add(RewardContent{.lootboxes = Shared<LootboxMetaId>({}), .units = Meta.profile_settings->default_units});
    // The reward found is used without a test, because the check at load refuses a reward id that
    // names nothing.
    for (const Ref<GameModeMeta>& mode : *Meta.game_modes)
        if (mode->type == GameMode::TUTORIAL && mode->win_reward->reward_id)
            add(*FindBy(Meta.rewards, &RewardMeta::id, *mode->win_reward->reward_id)->content);
    for (const Ref<TrophyRoadItemMeta>& stop : *Meta.trophy_road_items)
        if (stop->required <= crowns && stop->reward)
            add(*stop->reward);
    return bases;
}

BotSkill Content::SkillAt(int crowns) const {
    // With `any_unit_from_crowns` at 1000, a rival with 250 crowns is a quarter of the way: care
    // from 0.2 to 1 gives 0.4. At zero the division is skipped and the skill is whole.
    const float grown =
        any_unit_from_crowns > 0
            ? std::clamp(static_cast<float>(crowns) / static_cast<float>(any_unit_from_crowns), 0.f, 1.f)
            : 1.f;
    return {.care = std::lerp(beginner_bot_skill.care, bot_skill.care, grown),
            .hesitation = std::lerp(beginner_bot_skill.hesitation, bot_skill.hesitation, grown)};
}

const std::string* NameIn(const List<LocalName>& names, std::string_view locale) {
    // Both "pt-BR" and "pt_BR" become "pt", and a locale without a separator is taken whole. The
    // comparison is exact, so entries have to give the bare language in the same case.
    const std::string_view language = locale.substr(0, locale.find_first_of("-_"));
    for (const LocalName& entry : names)
        if (entry.locale == language)
            return &entry.name;
    return nullptr;
}

const std::string& Content::NewPlayerNameFor(std::string_view locale) const {
    const std::string* name = NameIn(new_player_names, locale);
    return name ? *name : new_player_names.front().name;
}

} // namespace Standin
