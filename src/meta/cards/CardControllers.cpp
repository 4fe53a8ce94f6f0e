/*
 * Forwards arriving cards and units to views that were collected once, in Awake. Receiver
 * controllers react to OnSet and OnReset, while UnitViewsController manages its own subscription
 * as it is enabled and disabled.
 */
#include "meta/cards/CardControllers.h"

namespace Nodes {

void CardController::OnSet(const Ref<CollectionUnitModel>& card) {
    Element().Setup(card->Unit);
}

void CardViewCardController::OnSet(const Ref<CollectionUnitModel>& card) {
    for (const Handle<ICardView>& view : _views)
        view->BindModel(card);
}

void CardViewCardController::OnReset() {
    for (const Handle<ICardView>& view : _views)
        view->UnbindModel();
}

void UnitViewFromCardController::Setup(const Ref<CollectionUnitModel>& card) {
    for (const Handle<IUnitView>& view : _views)
        view->Setup(card->Unit);
}

void UnitViewsController::Describe(TypeBuilder<UnitViewsController>& type) {
    type.Field("Unit", &UnitViewsController::Unit).Required();
}

// Takes back the subscription made in OnEnable, with the same scope and method. An empty handle is
// skipped.
void UnitViewsController::OnDisable() {
    if (Unit)
        Unit->Unsubscribe(GetScope(), {this, &UnitViewsController::Setup});
}

void UnitViewsController::Setup(const Ref<UnitModel>& unit) {
    // Throws before any view has been touched.
    if (!unit)
        throw ArgumentError("The argument \"unit\" is missing.");
    for (const Handle<IUnitView>& view : _viewComponents)
        view->Setup(unit);
}

} // namespace Nodes
