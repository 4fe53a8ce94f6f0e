/*
 * Builds the stops of the trophy road and connects them with the places that show them. The setup
 * node joins the road from the metadata with the player's claimed ids into shared models, and the
 * model node publishes the content of one. The last two nodes remember scopes as they are
 * activated, so that a later event can reach the right one: a claim finds its scope by model, a
 * number by order of arrival. Both forget their scopes when the port of that event is deactivated.
 */
#include "meta/trophyroad/TrophyRoadItemNodes.h"

#include "model/MetaData.h"
#include "model/catalogues/TrophyRoadItems.h"
#include "protocol/records/PublicMeta.h"

using Board::Scope;

void TrophyRoadItemModelSetupNode::Describe(TypeBuilder<TrophyRoadItemModelSetupNode>& type) {
    type.Field("Metadata", &TrophyRoadItemModelSetupNode::Metadata).Required();
    type.Field("TrophyRoadItemModels", &TrophyRoadItemModelSetupNode::TrophyRoadItemModels);
}

void TrophyRoadItemModelSetupNode::Initialize() {
    Metadata->MetaUpdated.Resubscribe({this, &TrophyRoadItemModelSetupNode::OnMetaUpdated});
}

void TrophyRoadItemModelSetupNode::OnMetaUpdated(const Ref<Protocol::PublicMeta>& meta) {
    // Only replaces the source; the models are rebuilt when the next list of claimed ids arrives.
    _trophyRoadItems = meta->trophy_road_items;
}

void TrophyRoadItemModelSetupNode::OnPortActivated(const Scope& scope, int, const Value& arg) {
    const auto claimed = arg.TryGet<Ref<List<Protocol::TrophyRoadItemId>>>();
    if (!claimed)
        return;
    // The same list is refilled, but with new model objects, so a model handed out earlier no
    // longer equals its successor by identity.
    _trophyRoadItemModels->clear();
    // An item without an id cannot be looked up among the claimed ones and counts as unclaimed.
    for (const Ref<Protocol::TrophyRoadItemMeta>& item : *_trophyRoadItems)
        _trophyRoadItemModels->push_back(
            MakeRef<TrophyRoadItemModel>(item, item->id && (*claimed)->Contains(item->id)));
    TrophyRoadItemModels.Activate(scope, _trophyRoadItemModels);
}

void TrophyRoadItemModelNode::Describe(TypeBuilder<TrophyRoadItemModelNode>& type) {
    type.Field("TrophyRoadItemCollectionData", &TrophyRoadItemModelNode::TrophyRoadItemCollectionData).Required();
    type.Field("ContainerWidth", &TrophyRoadItemModelNode::ContainerWidth);
    type.Field("Prefab", &TrophyRoadItemModelNode::Prefab);
    type.Field("CrownsNumberRequired", &TrophyRoadItemModelNode::CrownsNumberRequired);
    type.Field("IsClaimed", &TrophyRoadItemModelNode::IsClaimed);
    type.Field("RewardContent", &TrophyRoadItemModelNode::RewardContent);
}

void TrophyRoadItemModelNode::OnValue(const Scope& scope, const Ref<TrophyRoadItemModel>& model) {
    const Protocol::TrophyRoadItemMeta& item = *model->TrophyRoadItemMeta;
    // The look depends on the league as well as on the type of the stop.
    const auto look = TrophyRoadItemCollectionData->GetTrophyRoadItemDataForType(item.type, item.league);
    ContainerWidth.Activate(scope, look->ItemWidth);
    Prefab.Activate(scope, look->Prefab);
    CrownsNumberRequired.Activate(scope, item.required);
    IsClaimed.SetActive(scope, model->IsClaimed);
    // Stops of other types switch this output off, whatever their reward field holds.
    RewardContent.SetActive(scope, item.type == Protocol::TrophyRoadItemType::REWARD, item.reward);
}

void TrophyRoadItemIsClaimedNode::Describe(TypeBuilder<TrophyRoadItemIsClaimedNode>& type) {
    type.Port("TrophyRoadItemModel", TrophyRoadItemModelPort);
    type.Port("ClaimedItemModel", ClaimedItemModelPort);
    type.Field("IsClaimed", &TrophyRoadItemIsClaimedNode::IsClaimed);
}

void TrophyRoadItemIsClaimedNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    const auto model = arg.TryGet<Ref<TrophyRoadItemModel>>();
    // Ties the model to the scope it arrived in; another model in the same scope replaces it.
    if (model && port == TrophyRoadItemModelPort)
        _scopeTrophyRoadItemModelDictionary[scope] = *model;
    else if (model && port == ClaimedItemModelPort)
        MarkClaimed(*model);
}

// Sets the flag on the shared model, so the crown queue skips this stop the next time it is built,
// even if no scope shows it. Only the first scope found with the model is lit.
void TrophyRoadItemIsClaimedNode::MarkClaimed(const Ref<TrophyRoadItemModel>& model) {
    model->IsClaimed = true;
    // The activation gets its own copy of the scope, which stays valid even if the map changes
    // during the call.
    for (const auto& [scope, shown] : _scopeTrophyRoadItemModelDictionary)
        if (shown == model)
            return IsClaimed.Activate(Scope(scope));
}

// The map is emptied before any output is switched off, so the loop runs over a list of its own.
// Scopes must send their models again before another claim can light them.
void TrophyRoadItemIsClaimedNode::OnPortDeactivated(const Scope&, int port) {
    if (port == ClaimedItemModelPort)
        for (const auto& [scope, shown] : std::exchange(_scopeTrophyRoadItemModelDictionary, {}))
            IsClaimed.Deactivate(scope);
}

void TrophyRoadNextItemNode::Describe(TypeBuilder<TrophyRoadNextItemNode>& type) {
    type.Port("NextItemNumber", NextItemNumberPort);
    type.Port("Scope", ScopePort);
    type.Field("Trigger", &TrophyRoadNextItemNode::Trigger);
}

void TrophyRoadNextItemNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    // A value that is not an int becomes 0, which the range check below rejects. The scope port
    // does not use the number.
    const int number = arg.TryGet<int>().value_or(0);
    // The order of arrival decides the numbering, which starts at 1: number 2 triggers the second
    // scope that came in, and a number past the end does nothing.
    if (port == ScopePort)
        _scopeList.push_back(scope);
    else if (port == NextItemNumberPort && number >= 1 && number <= _scopeList.Count())
        Trigger.Activate(Scope(_scopeList[number - 1]));
}

// Switches Trigger off in every remembered scope, lit or not, and restarts the numbering from an
// empty list.
void TrophyRoadNextItemNode::OnPortDeactivated(const Scope&, int port) {
    if (port == NextItemNumberPort)
        for (const Scope& scope : std::exchange(_scopeList, {}))
            Trigger.Deactivate(scope);
}
