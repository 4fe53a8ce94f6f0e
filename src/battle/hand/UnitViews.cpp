#include "battle/hand/UnitViews.h"

#include "framework/tags/TagThisGameObject.h"

void AllUnitViewsFromCardController::OnSet(const Ref<CollectionUnitModel>& card) {
    for (const Handle<IUnitView>& view : _views)
        if (view)
            view->Setup(card->Unit);
}

void UnitBaseToObjectNameView::Setup(const Ref<UnitModel>& unit) {
    GetGameObject().SetName(Format("{0}", unit->Base()));
    // A hidden object is in no table: it enters under its new name when it is shown.
    if (const auto tag = GetComponent<HVUtils::Tags::TagThisGameObject>(); tag && tag->IsActiveAndEnabled())
        tag->ReAdd();
}
