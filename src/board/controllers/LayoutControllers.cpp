/*
 * Places and sizes UI rectangles in answer to values from receiver nodes: one class tracks a scene
 * object on screen, one holds an instance of a received template, and one sets a width. The first
 * two get their values through the OnSet and OnReset hooks of ReceiverController, while the width
 * controller subscribes and unsubscribes by itself. Following is the only work done in every
 * frame; the rest happens when a value arrives.
 */
#include "board/controllers/LayoutControllers.h"

#include "base/Quote.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"

namespace HVUtils::Board {

using Engine::RectTransform;

void FollowSceneObjectController::Describe(TypeBuilder<FollowSceneObjectController>& type) {
    type.Base<ReceiverController>();
    type.Field("ScreenOffset", &FollowSceneObjectController::ScreenOffset);
    type.Field("WorldOffset", &FollowSceneObjectController::WorldOffset);
}

// Looks up the main camera again for each new target, then runs Update directly, so that the
// element is placed without waiting for the next frame.
void FollowSceneObjectController::SetTarget(const Handle<Transform>& target) {
    _targetTransform = target;
    _camera = Engine::Camera::Main();
    Update();
}

void FollowSceneObjectController::Update() {
    // Without a camera or a target the element stays where it was last put, so ClearTarget freezes
    // it and does not hide it.
    if (!_camera || !_targetTransform)
        return;
    // WorldOffset is added before the projection, so under a perspective camera its effect on
    // screen shrinks with distance. The conversion to Vec2 drops the depth.
    const Vec2 onScreen(_camera->WorldToScreenPoint(_targetTransform->Position() + WorldOffset));
    // A target seen at (400, 300) with a ScreenOffset of (0, 20, 0) puts the element at (400,
    // 320).
    GetTransform().SetPosition(Vec3(onScreen, GetTransform().Position().z) + ScreenOffset);
}

void PrefabContainerController::Describe(TypeBuilder<PrefabContainerController>& type) {
    type.Base<ReceiverController>();
    type.Field("ResizeContainerToPrefab", &PrefabContainerController::ResizeContainerToPrefab);
    type.Field("ResizePrefabToContainer", &PrefabContainerController::ResizePrefabToContainer);
    type.Field("SamePosition", &PrefabContainerController::SamePosition);
}

// The first argument is the one that is resized, whatever its place in the hierarchy: Setup also
// calls this with the two swapped.
void PrefabContainerController::UpdateParentSizeToMatchChild(RectTransform& parent, const RectTransform& child) {
    parent.SetSize(child.Size());
}

void PrefabContainerController::Validate(DataCheck& check) {
    if (!Receiver)
        check.Error("[GameObjectReceiverNode] Receiver is not set in {}", Excerpt(Name()));
}

void PrefabContainerController::Setup(const Handle<GameObject>& prefab) {
    // The instance must be tested too: before the first template both handles are null, and a null
    // prefab would match and lead to a call on no instance. A reused instance skips the sizing and
    // placing below.
    if (_currentInstance && _currentPrefab == prefab)
        return _currentInstance->SetActive(true);
    Destroy(_currentInstance);

    _currentPrefab = prefab;
    // A null template leaves the container empty, after the previous instance has been given up.
    _currentInstance = prefab ? Instantiate(prefab, GetTransform()) : nullptr;
    if (!_currentInstance)
        return;

    const auto parent = GetComponent<RectTransform>();
    const auto child = _currentInstance->GetComponent<RectTransform>();
    // The order matters when both flags are set. With a container of 100x50 and an instance of
    // 200x80, the container becomes 200x80 first, and that size is then what the instance is
    // given.
    if (ResizeContainerToPrefab)
        UpdateParentSizeToMatchChild(*parent, *child);
    if (ResizePrefabToContainer)
        UpdateParentSizeToMatchChild(*child, *parent);
    if (SamePosition)
        _currentInstance->GetTransform().SetPosition(GetTransform().Position());
}

void PrefabContainerController::ResetPrefab() {
    if (_currentInstance)
        _currentInstance->SetActive(false);
}

void RectTransformWidthController::Describe(TypeBuilder<RectTransformWidthController>& type) {
    type.Field("WidthReceiverNode", &RectTransformWidthController::WidthReceiverNode).Required();
}

void RectTransformWidthController::Validate(DataCheck& check) {
    CheckHasComponent<RectTransform>(check, *this);
}

void RectTransformWidthController::Awake() {
    // Must be found before OnEnable subscribes, since SetWidth uses it without a check.
    _rectTransform = GetComponent<RectTransform>();
}

void RectTransformWidthController::OnEnable() {
    WidthReceiverNode->Subscribe(GetScope(), {this, &RectTransformWidthController::SetWidth});
}

void RectTransformWidthController::OnDisable() {
    WidthReceiverNode->Unsubscribe(GetScope(), {this, &RectTransformWidthController::SetWidth});
}

void RectTransformWidthController::SetWidth(float width) {
    _rectTransform->SetSizeDelta({width, _rectTransform->Size().y});
}

} // namespace HVUtils::Board
