#pragma once

#include "battle/units/PositionHints.h"
#include "board/ScopedController.h"
#include "board/nodes/Receivers.h"

namespace Engine {
class Camera;
}

/// A point of the world for a marker on the screen to follow.
class IFollowTarget {
public:
    virtual ~IFollowTarget() = default;

    virtual Vec3 GetWorldPosition() const = 0;
};

class UnitHeadFollowTarget final : public IFollowTarget {
public:
    explicit UnitHeadFollowTarget(Handle<IUnitHeadPositionHint> hint) : _hint(std::move(hint)) {}

    Vec3 GetWorldPosition() const override { return _hint->WorldSpaceHeadPosition(); }

private:
    Handle<IUnitHeadPositionHint> _hint;
};

class UnitBodyFollowTarget final : public IFollowTarget {
public:
    explicit UnitBodyFollowTarget(Handle<IUnitBodyCenterPositionHint> hint) : _hint(std::move(hint)) {}

    Vec3 GetWorldPosition() const override { return _hint->WorldSpaceBodyCenter(); }

private:
    Handle<IUnitBodyCenterPositionHint> _hint;
};

namespace Nodes {

class FollowTargetReceiver final : public Board::BaseReceiverNode<Ref<IFollowTarget>> {};

/// Keeps its object over the target, as the main camera sees it.
class FollowTargetController final : public Board::ReceiverController<FollowTargetReceiver> {
public:
    static void Describe(TypeBuilder<FollowTargetController>& type);

    void SetTarget(const Ref<IFollowTarget>& target);
    /// The object stays where it is.
    void ClearTarget() { _target = nullptr; }
    void UpdatePosition();

    /// In pixels. Its z is added at every update.
    Vec3 ScreenOffset{0};
    Vec3 WorldOffset{0};
    bool UpdateEveryFrame = false;

private:
    void OnSet(const Ref<IFollowTarget>& target) override { SetTarget(target); }
    void OnReset() override { ClearTarget(); }
    void Update() override;

    Handle<Engine::Camera> _camera;
    Ref<IFollowTarget> _target;
};

} // namespace Nodes
