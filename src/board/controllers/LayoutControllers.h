#pragma once

#include "board/ScopedController.h"
#include "board/nodes/Receivers.h"

namespace Engine {
class Camera;
class RectTransform;
} // namespace Engine

// Controllers that place, size or fill a rectangle.
namespace HVUtils::Board::inline Controllers {

class IFollowSceneObjectController {
public:
    virtual ~IFollowSceneObjectController() = default;
    virtual void SetTarget(const Handle<Transform>& target) = 0;
    virtual void ClearTarget() = 0;
};

/// Keeps a UI element over an object of the 3-D scene, as the main camera sees it.
class FollowSceneObjectController final : public ReceiverController<TransformReceiverNode>,
                                          public IFollowSceneObjectController {
public:
    static void Describe(TypeBuilder<FollowSceneObjectController>& type);

    void SetTarget(const Handle<Transform>& target) override;
    void ClearTarget() override { _targetTransform = nullptr; }

    /// In pixels. Its z is added again in every frame.
    Vec3 ScreenOffset{0};
    Vec3 WorldOffset{0};

private:
    void OnSet(const Handle<Transform>& target) override { SetTarget(target); }
    void OnReset() override { ClearTarget(); }
    void Update() override;

    Handle<Engine::Camera> _camera;
    Handle<Transform> _targetTransform;
};

/// Shows an instance of the template that it receives. A reset only hides it, in case the same template comes again.
class PrefabContainerController final : public ReceiverController<GameObjectReceiverNode> {
public:
    static void Describe(TypeBuilder<PrefabContainerController>& type);
    static void UpdateParentSizeToMatchChild(Engine::RectTransform& parent, const Engine::RectTransform& child);

    void Validate(DataCheck& check) override;

    void Setup(const Handle<GameObject>& prefab);
    void ResetPrefab();

    bool ResizeContainerToPrefab = false;
    bool ResizePrefabToContainer = false;
    bool SamePosition = false;

private:
    void OnSet(const Handle<GameObject>& prefab) override { Setup(prefab); }
    void OnReset() override { ResetPrefab(); }

    Handle<GameObject> _currentInstance;
    Handle<GameObject> _currentPrefab;
};

class RectTransformWidthController final : public ScopedController {
public:
    static void Describe(TypeBuilder<RectTransformWidthController>& type);

    void Validate(DataCheck& check) override;

    Handle<FloatReceiverNode> WidthReceiverNode;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetWidth(float width);

    Handle<Engine::RectTransform> _rectTransform;
};

} // namespace HVUtils::Board::inline Controllers
