/*
 * Turns the server's boss records into objects that carry localized texts, and keeps them by boss
 * id. Text keys are derived from enumerator names, so renaming an enumerator also changes the key
 * that is looked up.
 */
#include "model/catalogues/Bosses.h"

#include "base/Strings.h"

namespace Data {
namespace {

// Lower-cases the enumerator's name to get the key: an id named FIRST_BOSS would ask the table for
// "first_boss".
template <class Id>
Engine::LocalizedString TextOf(std::string table, Id id) {
    return {std::move(table), Strings::ToLower(EnumName(id))};
}

Ref<List<Engine::LocalizedString>> ModifiersOf(const Protocol::BossInstanceMeta& instance) {
    const auto modifiers = MakeRef<List<Engine::LocalizedString>>();
    for (const Protocol::BossDifficultyModifierId id : *instance.difficulty_modifiers)
        modifiers->push_back(TextOf("Boss Difficulty Modifiers", id));
    return modifiers;
}

} // namespace

// The texts read meta before it is moved from, because _meta is the last member that the class
// declares. Members are initialized in the order of declaration, so _meta has to stay after them
// there.
BossData::BossData(Ref<Protocol::BossMeta> meta)
    : LocalizeDisplayName(TextOf("Boss Names", meta->id)), LocalizeDescription(TextOf("Boss Descriptions", meta->id)),
      EasyDifficultyModifiers(ModifiersOf(*meta->easy)), MediumDifficultyModifiers(ModifiersOf(*meta->medium)),
      HardDifficultyModifiers(ModifiersOf(*meta->hard)), _meta(std::move(meta)) {}

// Gives one id per placement, in placement order, so a unit that is placed twice appears twice.
List<Protocol::UnitMetaId> BossData::IterateHardUnits() const {
    List<Protocol::UnitMetaId> units;
    for (const auto& placement : *_meta->hard->placements)
        units.push_back(placement->unit);
    return units;
}

// Replaces the whole catalogue, so bosses absent from the new list are gone.
void BossCollectionData::SetItemsMeta(const List<Ref<Protocol::BossMeta>>& bosses) {
    _bosses.clear();
    for (const auto& boss : bosses)
        _bosses.Add(boss->id, MakeRef<BossData>(boss));
}

} // namespace Data
