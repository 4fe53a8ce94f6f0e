/*
 * Distributes each new meta to the catalogues that are assigned. Awake subscribes OnMetaUpdated,
 * which passes fields, lootboxes, challenges and leagues entry by entry through HandOut, while
 * units and bosses go over as whole lists. A catalogue left unassigned is skipped without
 * affecting the others.
 */
#include "model/CollectionDataLoader.h"

#include "model/MetaData.h"
#include "model/catalogues/Bosses.h"
#include "model/catalogues/Challenges.h"
#include "model/catalogues/Fields.h"
#include "model/catalogues/Leagues.h"
#include "model/catalogues/Lootboxes.h"
#include "model/units/UnitCollectionData.h"
#include "protocol/records/PublicMeta.h"

namespace Data {
namespace {

// Each record finds its catalogue entry by id, so the meta's list need not be in the catalogue's
// order.
template <class Catalogue, class Record>
void HandOut(const Handle<Catalogue>& catalogue, const List<Ref<Record>>& metas) {
    if (catalogue)
        for (const Ref<Record>& meta : metas)
            catalogue->GetById(meta->id)->SetMeta(meta);
}

} // namespace

void CollectionDataLoader::Describe(TypeBuilder<CollectionDataLoader>& type) {
    type.WakeOrder(-200);
    type.Field("Meta", &CollectionDataLoader::Meta);
    type.Field("Lootboxes", &CollectionDataLoader::Lootboxes);
    type.Field("Challenges", &CollectionDataLoader::Challenges);
    type.Field("Leagues", &CollectionDataLoader::Leagues);
    type.Field("Bosses", &CollectionDataLoader::Bosses);
    type.Field("Fields", &CollectionDataLoader::Fields);
    type.Field("UnitsCollection", &CollectionDataLoader::UnitsCollection);
}

void CollectionDataLoader::Awake() {
    if (Meta)
        Meta->MetaUpdated.Subscribe({this, &CollectionDataLoader::OnMetaUpdated});
}

void CollectionDataLoader::OnMetaUpdated(const Ref<Protocol::PublicMeta>& meta) {
    Log::Info("[{0}] {1} units", Type().Name, meta->units->Count());
    Log::Info("[{0}] {1} fields", Type().Name, meta->fields->Count());

    HandOut(Fields, *meta->fields);
    if (UnitsCollection)
        UnitsCollection->SetItemsMeta(meta->units);
    HandOut(Lootboxes, *meta->lootboxes);
    HandOut(Challenges, *meta->challenges);
    HandOut(Leagues, *meta->leagues);
    if (Leagues) {
        // A meta brings its own list of leagues, so the previous ids are dropped first; otherwise
        // they would pile up with each update. The ids keep the meta's order.
        Leagues->LeagueIdOrder.clear();
        for (const auto& league : *meta->leagues)
            Leagues->LeagueIdOrder.push_back(league->id);
    }
    if (Bosses)
        Bosses->SetItemsMeta(*meta->bosses);
}

} // namespace Data
