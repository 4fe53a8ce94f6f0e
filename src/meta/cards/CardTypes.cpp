/*
 * Lists the card area's concrete nodes, controllers and views for the type registry. The groups
 * run from nodes through controllers to views, and each Add call takes a whole group as template
 * arguments.
 */
#include "meta/cards/CardTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/cards/CardControllers.h"
#include "meta/cards/CardNodes.h"
#include "meta/cards/CardViews.h"
#include "meta/cards/ProgressionViews.h"
#include "meta/cards/UICardButtonController.h"
#include "meta/cards/UICardUpgradeInfo.h"
#include "meta/cards/UnitNodes.h"
#include "meta/cards/UnitStatViews.h"
#include "meta/cards/UnitTextViews.h"

void RegisterCardTypes(TypeRegistry& types) {
    using namespace Nodes;

    // CardInputNode is missing because it is only an alias for a base; the nodes derived from it
    // are listed by themselves.
    types.Add<CardNode, CardIsNewTierNode, CardUpgradeAvailableNode, CardSetSeenFlagNode, UnitDuplicatesNode,
              CardToModelNode>();
    types.Add<UnitNode, UnitSpellNode, UnitCosmeticNode, UnitTypeNode, UnitUpgradeTierNode, UnitCollectionNode,
              UnitBaseConstantNode>();
    types.Add<CardController, CardViewCardController, UnitViewFromCardController, UnitViewsController>();
    types.Add<UICard, UICardAnimation, UIAnimatedSelectableCard, UICardButtonController, UICardUpgradeInfo>();
    // These are the classes from CardViews.h. The interfaces they implement, ICardView and
    // IUnitView, are not registered, so a new view has to be named here itself.
    types.Add<UICardView, UICardCollectionLabelsView, UICardInteractionView, UICardViewBinder, UICardFace>();
    types.Add<UICollectionProgressionItemView, UICollectionProgressionView>();
    types.Add<UIUnitDisplayNameView, UIUnitDescriptionView, UIUnitStoryView, UIUnitActionDescriptionView,
              UIUnitPassiveDescriptionView, UIUnitIconView, UIUnitRewardIconView, UIUnitNameIconView,
              UIUnitCosmeticView, UIUnitSpellDescriptionView, UIUnitSuperInfoView>();
    types.Add<UIUnitHpDamageStats, UIUnitLevelIconView, UIDisableIfLeaderUnitView, UnitClassGameObjectSelectorView,
              UnitRarityGameObjectSelectorView>();
}
