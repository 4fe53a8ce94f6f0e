/*
 * Chooses the prefab, art and icon of a shop item from authored lists, and splits its server name
 * into a localization table and key. The three look-ups share EntryFor, so they treat duplicates
 * and gaps alike.
 */
#include "model/catalogues/ShopItemAppearanceSettings.h"

#include "protocol/records/Shop.h"

namespace Data {
namespace {

// Compares the Condition member of each entry and takes the first that is equal, so later
// duplicates have no effect. It returns a copy, because a miss yields a default entry that lives
// nowhere else; its handles are empty.
template <class Entry, class Condition>
Entry EntryFor(const List<Entry>& entries, Condition condition) {
    const auto entry = std::ranges::find(entries, condition, &Entry::Condition);
    return entry == entries.end() ? Entry() : *entry;
}

} // namespace

void ShopItemPrefabEntry::Describe(TypeBuilder<ShopItemPrefabEntry>& type) {
    type.Field("Condition", &ShopItemPrefabEntry::Condition);
    type.Field("Prefab", &ShopItemPrefabEntry::Prefab);
}

void ShopItemMainArtEntry::Describe(TypeBuilder<ShopItemMainArtEntry>& type) {
    type.Field("Condition", &ShopItemMainArtEntry::Condition);
    type.Field("MainArtPrefab", &ShopItemMainArtEntry::MainArtPrefab);
    type.Field("Icon", &ShopItemMainArtEntry::Icon);
}

void ShopItemAppearanceSettings::Describe(TypeBuilder<ShopItemAppearanceSettings>& type) {
    type.Field("PrefabEntries", &ShopItemAppearanceSettings::PrefabEntries);
    type.Field("MainArtEntries", &ShopItemAppearanceSettings::MainArtEntries);
}

Engine::LocalizedString ShopItemAppearanceSettings::NameFrom(const Protocol::ServerString& name) {
    // This test comes first, so the value of a text that is already localized is never taken for a
    // key, even if it contains a slash.
    if (name.type == Protocol::ServerStringType::SERVER_LOCALIZED)
        return {};
    const std::string& value = *name.value;
    const auto slash = value.find('/');
    if (slash == std::string::npos)
        return {"Shop Items", value};
    // Only the first slash divides: "Offers/gold/big" gives table "Offers" and key "gold/big",
    // while plain "gold" gives key "gold" in "Shop Items".
    return {value.substr(0, slash), value.substr(slash + 1)};
}

Handle<GameObject> ShopItemAppearanceSettings::PrefabForType(Protocol::ShopItemPrefab prefab) const {
    return EntryFor(PrefabEntries, prefab).Prefab;
}

Handle<Engine::Sprite> ShopItemAppearanceSettings::IconForType(Protocol::ShopItemArt art) const {
    return EntryFor(MainArtEntries, art).Icon;
}

Handle<GameObject> ShopItemAppearanceSettings::MainArtPrefabForType(Protocol::ShopItemArt art) const {
    return EntryFor(MainArtEntries, art).MainArtPrefab;
}

} // namespace Data
