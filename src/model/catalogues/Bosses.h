#pragma once

#include "engine/text/Localization.h"
#include "protocol/records/Bosses.h"

namespace Data {

/// A boss of the meta, with the texts that its ids name.
class BossData {
public:
    explicit BossData(Ref<Protocol::BossMeta> meta);

    Protocol::BossMetaId Id() const { return _meta->id; }
    List<Protocol::UnitMetaId> IterateHardUnits() const;

    Engine::LocalizedString LocalizeDisplayName;
    Engine::LocalizedString LocalizeDescription;
    Ref<List<Engine::LocalizedString>> EasyDifficultyModifiers;
    Ref<List<Engine::LocalizedString>> MediumDifficultyModifiers;
    Ref<List<Engine::LocalizedString>> HardDifficultyModifiers;

private:
    Ref<Protocol::BossMeta> _meta;
};

class BossCollectionData final : public Asset {
public:
    void SetItemsMeta(const List<Ref<Protocol::BossMeta>>& bosses);

    /// Throws for an id that the last meta lacks.
    Ref<BossData> GetById(Protocol::BossMetaId id) const { return _bosses.At(id); }

private:
    OrderedMap<Protocol::BossMetaId, Ref<BossData>> _bosses;
};

} // namespace Data
