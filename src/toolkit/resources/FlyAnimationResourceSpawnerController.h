#pragma once

#include "board/ScopedController.h"
#include "engine/scene/ObjectPool.h"
#include "framework/dynamics/UIDynoMoveToTarget.h"
#include "toolkit/resources/ResourceAnimationNode.h"

namespace ResourceAnimation {

/// Sends a node's items flying from its own place to the counter, on the nearest canvas.
class FlyAnimationResourceSpawnerController final : public Board::ScopedController, public IResourceAnimatorController {
public:
    using Item = HVUtils::UIResourceAnimations::UIDynoMoveToTarget;

    static void Describe(TypeBuilder<FlyAnimationResourceSpawnerController>& type);

    FlyAnimationResourceSpawnerController();

    void StartResourceItemAnimation(int amount, Callback<int> completedCallback) override;

    Handle<ResourceAnimationNode> Node;
    Handle<Item> ItemTemplate;
    Handle<Transform> Target;
    Vec3 InitialVelocityFrom{0};
    Vec3 InitialVelocityTo{0};

private:
    void Start() override { TakeCanvas(); }
    void OnEnable() override { Node->Subscribe(this); }
    void OnDisable() override;
    void TakeCanvas();

    /// The nearest canvas at or above the spawner when it started.
    Handle<Transform> _canvas;
    ObjectPool<Handle<Item>> _pool;
};

} // namespace ResourceAnimation
