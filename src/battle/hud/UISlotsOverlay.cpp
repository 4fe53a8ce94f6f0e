/*
 * Lays a panel over each slot of the two fields and rebinds the panels whenever a field is
 * delivered. While enabled, it listens to one receiver node for each side. A delivery first
 * releases that side's panels, then finds each slot's panel by scope, points it at the slot's
 * position, binds it and shows it. Panels are made on first need and kept for later deliveries.
 */
#include "battle/hud/UISlotsOverlay.h"

#include "battle/hud/UISlotView.h"
#include "board/ScopedDomainObject.h"
#include "engine/Core.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "model/TypedNodes.h"
#include "toolkit/widgets/UIFollowSceneObject.h"

using Board::Scope;

void UISlotsOverlay::Describe(TypeBuilder<UISlotsOverlay>& type) {
    type.Field("UISlotTemplate", &UISlotsOverlay::UISlotTemplate).Required();
    type.Field("PlayerField", &UISlotsOverlay::PlayerField).Required();
    type.Field("OpponentField", &UISlotsOverlay::OpponentField).Required();
}

void UISlotsOverlay::OnEnable() {
    PlayerField->Subscribe(Scope::Global, {this, &UISlotsOverlay::PlayerFieldChanged});
    OpponentField->Subscribe(Scope::Global, {this, &UISlotsOverlay::OpponentFieldChanged});
}

void UISlotsOverlay::OnDisable() {
    PlayerField->Unsubscribe(Scope::Global, {this, &UISlotsOverlay::PlayerFieldChanged});
    OpponentField->Unsubscribe(Scope::Global, {this, &UISlotsOverlay::OpponentFieldChanged});
}

void UISlotsOverlay::UpdateFiled(const Ref<FieldModel>& field, List<Handle<UISlotView>>& activeInstances) {
    // Each side has its own list, so a new field for one leaves the other's panels alone. The list
    // is emptied here and refilled below.
    for (const Handle<UISlotView>& view : std::exchange(activeInstances, {})) {
        view->GetGameObject().SetActive(false);
        view->UnbindModel();
    }

    // Looked up each time, because the battle's camera runs only during a match.
    const Handle<Engine::Camera> camera = Engine::Camera::Main();
    field->ForEach([&](const Ref<SlotModel>& slot) {
        const Handle<UISlotView> view = ViewFor(slot->ToScope());
        if (const auto follower = view->GetComponent<UIFollowSceneObject>())
            follower->SetTarget(slot->WorldSpaceGroundPosition(), camera);
        // The panel is still inactive while it is being bound, so an event that arrives during
        // this call raises no popup.
        view->BindModel(slot);
        view->GetGameObject().SetActive(true);
        activeInstances.push_back(view);
    });
}

Handle<UISlotView> UISlotsOverlay::ViewFor(const Scope& scope) {
    if (const Handle<UISlotView>* view = _scopedInstances.Find(scope))
        return *view;
    const Handle<GameObject> panel = Instantiate(UISlotTemplate, GetTransform());
    // The panel stays hidden while it gets its scope; UpdateFiled shows it once it is bound.
    panel->SetActive(false);
    panel->GetComponent<Board::FreeScopedDomainObject>()->AssignScope(scope);
    return _scopedInstances[scope] = panel->GetComponent<UISlotView>();
}
