/*
 * Lets board nodes act on a scene object as a whole: whether it is shown, its name, its scale and
 * a reference to it. Received values arrive through OnSet and OnReset, whereas
 * GameObjectStatusController works the other way and reports its own enabled state to a sender.
 */
#include "board/controllers/ObjectControllers.h"

#include "base/Quote.h"
#include "framework/tags/TagThisGameObject.h"

namespace HVUtils::Board {

void GameObjectController::Validate(DataCheck& check) {
    LifelongController::Validate(check);
    if (!GetGameObject().IsActiveSelf())
        check.Error("[GameObjectController] {} must begin active", Quote(Name()));
}

void GameObjectController::Start() {
    // Hiding comes before subscribing: should Subscribe call OnSet at once for a receiver that is
    // already active, the object ends up shown. The reverse order would hide it again.
    GetGameObject().SetActive(false);
    Subscribe();
}

void GameObjectNameController::SetName(const std::string& newName) {
    GetGameObject().SetName(newName);
    // The tag is optional. It is added again only after the rename, so that ReAdd runs with the
    // new name in place.
    if (const auto tag = GetComponent<Tags::TagThisGameObject>())
        tag->ReAdd();
}

void GameObjectReferenceController::Describe(TypeBuilder<GameObjectReferenceController>& type) {
    type.Base<ReceiverController>();
    type.Field("Sender", &GameObjectReferenceController::Sender).Required();
}

void GameObjectStatusController::Describe(TypeBuilder<GameObjectStatusController>& type) {
    type.Field("Sender", &GameObjectStatusController::Sender);
}

void ScaleAnimationController::Describe(TypeBuilder<ScaleAnimationController>& type) {
    type.Base<ReceiverController>();
    type.Field("ScaleModifier", &ScaleAnimationController::ScaleModifier);
}

void ScaleAnimationController::Update() {
    // Built on the first call and shared by all controllers of this type; only the state is
    // separate. A damping of 0.5 is below 1, so the scale overshoots its target before it settles.
    static const auto ScaleDynamics = Dynamics::SecondOrderDynamics::FrequencyDampingInitialResponse(5, 0.5f, 1);
    _dynoScalerState.Update(ScaleDynamics, Time::Delta());
}

} // namespace HVUtils::Board
