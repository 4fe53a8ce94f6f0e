#pragma once

#include "engine/Core.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "protocol/Forward.h"
#include "protocol/enums/Shop.h"

namespace Data {

struct ShopItemPrefabEntry {
    static void Describe(TypeBuilder<ShopItemPrefabEntry>& type);

    Protocol::ShopItemPrefab Condition{};
    Handle<GameObject> Prefab;
};

struct ShopItemMainArtEntry {
    static void Describe(TypeBuilder<ShopItemMainArtEntry>& type);

    Protocol::ShopItemArt Condition{};
    Handle<GameObject> MainArtPrefab;
    Handle<Engine::Sprite> Icon;
};

/// The looks of shop items. A look-up that finds nothing gives an empty result.
class ShopItemAppearanceSettings final : public Asset {
public:
    static void Describe(TypeBuilder<ShopItemAppearanceSettings>& type);

    /// Empty when the server has localized the text itself. A value is "key" or "table/key".
    static Engine::LocalizedString NameFrom(const Protocol::ServerString& name);
    static bool IsAnimatedForType(Protocol::ShopItemArt) { return false; }

    Handle<GameObject> PrefabForType(Protocol::ShopItemPrefab prefab) const;
    Handle<Engine::Sprite> IconForType(Protocol::ShopItemArt art) const;
    Handle<GameObject> MainArtPrefabForType(Protocol::ShopItemArt art) const;

    List<ShopItemPrefabEntry> PrefabEntries;
    List<ShopItemMainArtEntry> MainArtEntries;
};

} // namespace Data
