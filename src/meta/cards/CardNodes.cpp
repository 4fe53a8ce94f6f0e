/*
 * Takes cards apart into board outputs and builds cards from server records. Most nodes here react
 * to an incoming value and activate outputs in the scope it came with. CardToModelNode also keeps
 * state: server messages update its cosmetics, and the next record is turned into a model with
 * them.
 */
#include "meta/cards/CardNodes.h"

#include "model/units/UnitCollectionData.h"
#include "protocol/messages/Collection.h"
#include "protocol/messages/Profile.h"
#include "toolkit/ServerNodes.h"

namespace Nodes {

using Board::Scope;

void CardNode::Describe(TypeBuilder<CardNode>& type) {
    type.Field("Unit", &CardNode::Unit);
    type.Field("Base", &CardNode::Base);
}

void CardNode::OnValue(const Scope& scope, const Ref<CollectionUnitModel>& card) {
    Unit.Activate(scope, card->Unit);
    Base.Activate(scope, card->Base);
}

void CardIsNewTierNode::Describe(TypeBuilder<CardIsNewTierNode>& type) {
    type.Field("SilverTier", &CardIsNewTierNode::SilverTier);
    type.Field("GoldTier", &CardIsNewTierNode::GoldTier);
    type.Field("DiamondTier", &CardIsNewTierNode::DiamondTier);
}

void CardIsNewTierNode::OnValue(const Scope& scope, const Ref<CollectionUnitModel>& card) {
    // All three are cleared first, because the scope may still hold the tier of an earlier card
    // and the tests below can match none.
    DiamondTier.Deactivate(scope);
    GoldTier.Deactivate(scope);
    SilverTier.Deactivate(scope);
    // Only the highest tier with copies counts. Gold 1 with Diamond 0 activates GoldTier whatever
    // Silver is; Gold 2 with Silver 1 activates nothing, since the silver test wants Gold at 0.
    if (card->Diamond() == 1)
        DiamondTier.Activate(scope);
    else if (card->Diamond() == 0 && card->Gold() == 1)
        GoldTier.Activate(scope);
    else if (card->Diamond() == 0 && card->Gold() == 0 && card->Silver() == 1)
        SilverTier.Activate(scope);
}

void CardUpgradeAvailableNode::Describe(TypeBuilder<CardUpgradeAvailableNode>& type) {
    type.Field("UpgradeAvailable", &CardUpgradeAvailableNode::UpgradeAvailable);
}

void UnitDuplicatesNode::Describe(TypeBuilder<UnitDuplicatesNode>& type) {
    type.Field("Bronze", &UnitDuplicatesNode::Bronze);
    type.Field("Silver", &UnitDuplicatesNode::Silver);
    type.Field("Gold", &UnitDuplicatesNode::Gold);
    type.Field("Diamond", &UnitDuplicatesNode::Diamond);
}

// Counts of 0 are sent as well, so each output is activated for every card.
void UnitDuplicatesNode::OnValue(const Scope& scope, const Ref<CollectionUnitModel>& card) {
    Bronze.Activate(scope, card->Bronze());
    Silver.Activate(scope, card->Silver());
    Gold.Activate(scope, card->Gold());
    Diamond.Activate(scope, card->Diamond());
}

void CardToModelNode::Describe(TypeBuilder<CardToModelNode>& type) {
    type.Field("UnitCollection", &CardToModelNode::UnitCollection).Required();
    type.Field("UsePlayerCosmetics", &CardToModelNode::UsePlayerCosmetics);
    type.Field("Model", &CardToModelNode::Model);
}

void CardToModelNode::Initialize() {
    // Without the option nothing is listened to, and _playerCosmetics keeps its default value for
    // every record.
    if (!UsePlayerCosmetics)
        return;
    Server::Listen(this, &CardToModelNode::OnCosmeticsStatus);
    Server::Listen(this, &CardToModelNode::OnProfile);
}

// Uses the cosmetics known at this moment. A later cosmetics message does not send models out
// again; it only affects records that arrive after it.
void CardToModelNode::OnValue(const Scope& scope, const Ref<Protocol::CollectionUnit>& record) {
    if (const Ref<UnitModel> unit = UnitCollection->TryGetWithCosmetics(*record, _playerCosmetics))
        Model.Activate(scope, MakeRef<CollectionUnitModel>(record, unit));
}

// Replaces the whole set, as OnProfile does, so whichever message came last decides.
void CardToModelNode::OnCosmeticsStatus(const Ref<Protocol::S2CUnitCosmeticsStatus>& status) {
    _playerCosmetics = *status->unit_cosmetics;
}

void CardToModelNode::OnProfile(const Ref<Protocol::S2CProfile>& message) {
    _playerCosmetics = *message->profile->cosmetics;
}

} // namespace Nodes
