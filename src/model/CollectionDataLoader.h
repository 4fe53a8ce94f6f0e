#pragma once

#include "engine/scene/Component.h"
#include "protocol/Forward.h"

namespace Data {

class BossCollectionData;
class ChallengesCollectionData;
class FieldCollectionData;
class LeagueCollectionData;
class LootboxCollectionData;
class MetaData;
class UnitCollectionData;

/// Copies each new meta into the catalogues. It wakes before the boards, so they find the catalogues filled.
class CollectionDataLoader final : public Component {
public:
    static void Describe(TypeBuilder<CollectionDataLoader>& type);

    Handle<MetaData> Meta;
    Handle<LootboxCollectionData> Lootboxes;
    Handle<ChallengesCollectionData> Challenges;
    Handle<LeagueCollectionData> Leagues;
    Handle<BossCollectionData> Bosses;
    Handle<FieldCollectionData> Fields;
    Handle<UnitCollectionData> UnitsCollection;

private:
    void Awake() override;
    void OnMetaUpdated(const Ref<Protocol::PublicMeta>& meta);
};

} // namespace Data
