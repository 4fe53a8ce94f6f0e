#pragma once

#include "base/Geometry.h"
#include "engine/scene/Component.h"

/// A scene object's place in the hierarchy and in space. Every scene object has exactly one.
class Transform : public Component {
public:
    /// What animation lays over the local pose. Only points (`Position`, `LocalToWorld` and the two conversions) show
    /// it.
    struct Motion {
        Vec3 Position{0};
        Quat Rotation = Math::NoRotation;
        Vec3 Scale{1};
    };

    static void Describe(TypeBuilder<Transform>& type);

    Handle<Transform> Parent() const { return _parent; }

    /// Makes it the last child of `parent`, or a root when that is empty.
    void SetParent(const Handle<Transform>& parent, bool keepWorldPose = true);

    int ChildCount() const { return _children.Count(); }
    Transform& GetChild(int index) const { return *_children[index]; }

    /// The descendant at a path of names such as "panel/title"; empty when there is none.
    Handle<Transform> Find(std::string_view path) const;

    /// True for the transform itself too.
    bool IsChildOf(const Transform& ancestor) const;

    void SetSiblingIndex(int index);
    void SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

    /// Virtual, because a layout rectangle derives its position from its anchors.
    virtual Vec3 LocalPosition() const { return _localPosition; }
    virtual void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return _localRotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalScale() const { return _localScale; }
    void SetLocalScale(Vec3 scale);
    const Motion& GetMotion() const { return _motion; }
    void SetMotion(const Motion& motion);

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 WorldScale() const;

    Vec3 Right() const { return Rotation() * Math::Right; }
    Vec3 Up() const { return Rotation() * Math::Up; }
    Vec3 Forward() const { return Rotation() * Math::Forward; }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return Vec3(LocalToWorld() * Vec4(local, 1)); }

    /// An axis that is scaled to nothing maps to 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    void OnFieldsChanged() override { InvalidateWorld(); }

protected:
    /// Has this transform and all below it compute their world matrices again.
    void InvalidateWorld();

private:
    friend class GameObject;
    friend class SceneBuilder;

    void Detach();
    void AttachTo(Transform* parent);
    void NotifyChildrenChanged();
    void NotifyParentChanged();

    Transform* _parent = nullptr;
    List<Transform*> _children;
    Vec3 _localPosition{0};
    Quat _localRotation = Math::NoRotation;
    Vec3 _localScale{1};
    Motion _motion;
    mutable Mat4 _localToWorld{1};
    mutable bool _worldIsStale = true;
};
