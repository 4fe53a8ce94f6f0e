/*
 * Maintains the parent and child links, tells components when these change, and converts between
 * local and world space. Position, rotation and scale are stored relative to the parent; the world
 * matrix is cached and rebuilt when it is next read. Setters mark the cache stale from this
 * transform downwards. A motion is laid over the stored pose in the matrix, but Rotation and
 * WorldScale leave it out.
 */
#include "engine/scene/Transform.h"

#include "base/Quote.h"
#include "engine/Core.h"
#include "engine/scene/SceneBuilder.h"

template <>
const TypeInfo& TypeOf<Transform>() {
    static const TypeInfo info = Detail::BuildTypeInfo<Transform>(&Transform::Describe);
    return info;
}

namespace {

// An axis with scale 0 cannot be undone, so it gives 0 rather than infinity.
Vec3 DivideOrZero(Vec3 value, Vec3 by) {
    return {by.x != 0 ? value.x / by.x : 0, by.y != 0 ? value.y / by.y : 0, by.z != 0 ? value.z / by.z : 0};
}

} // namespace

void Transform::Describe(TypeBuilder<Transform>& type) {
    type.Field("Position", &Transform::_localPosition);
    type.Field("Rotation", &Transform::_localRotation);
    type.Field("Scale", &Transform::_localScale);
}

void Transform::SetParent(const Handle<Transform>& parent, bool keepWorldPose) {
    if (parent == _parent)
        return;
    // IsChildOf counts the transform itself, so this also stops it from becoming its own parent.
    if (parent && parent->IsChildOf(*this))
        throw InvalidOperationError(Format("{} cannot become its own descendant", Quote(GetGameObject())));

    // The world pose must be read before Detach clears the parent. It starts from the local
    // position, so this transform's own motion is not worked into the stored pose.
    const Vec3 position = _parent ? _parent->TransformPoint(LocalPosition()) : LocalPosition();
    const Quat rotation = Rotation();
    const Vec3 scale = WorldScale();
    Detach();
    AttachTo(parent.Get());
    NotifyParentChanged();
    if (keepWorldPose) {
        SetPosition(position);
        SetRotation(rotation);
        // World scale 2 under a parent of world scale 4 gives a local scale of 0.5.
        SetLocalScale(_parent ? DivideOrZero(scale, _parent->WorldScale()) : scale);
    }
    // The new parent may differ from the old one in activity.
    GetGameObject().RefreshActivity();
}

void Transform::Detach() {
    // The link is cleared on both sides before the parent's components are told, so they no longer
    // find this child.
    Transform* parent = std::exchange(_parent, nullptr);
    if (!parent)
        return SceneBuilder::RemoveRoot(GetGameObject());
    parent->_children.Remove(this);
    parent->NotifyChildrenChanged();
}

void Transform::AttachTo(Transform* parent) {
    _parent = parent;
    InvalidateWorld();
    if (!parent)
        return SceneBuilder::AddRoot(GetGameObject());
    parent->_children.push_back(this);
    parent->NotifyChildrenChanged();
}

void Transform::NotifyChildrenChanged() {
    const GameObject& object = GetGameObject();
    // Count and _dying are read again at each step, because a handler may add components or
    // destroy the object.
    for (int i = 0; i < object.ComponentCount() && !object._dying; ++i)
        if (Component& component = object.ComponentAt(i); component._awake)
            Log::Guard(&component, [&] { component.OnChildrenChanged(); });
}

void Transform::NotifyParentChanged() {
    const GameObject& object = GetGameObject();
    // The transform, component 0, is told even when it is not awake.
    for (int i = 0; i < object.ComponentCount(); ++i)
        if (Component& component = object.ComponentAt(i); component._awake || i == 0)
            Log::Guard(&component, [&] { component.OnParentChanged(); });
    for (int i = 0; i < ChildCount(); ++i)
        _children[i]->NotifyParentChanged();
}

Handle<Transform> Transform::Find(std::string_view path) const {
    const auto slash = path.find('/');
    // Each name must match a direct child, and only the first child of that name is followed.
    for (Transform* child : _children)
        if (child->Name() == path.substr(0, slash))
            return slash == std::string_view::npos ? child : child->Find(path.substr(slash + 1));
    return nullptr;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsChildOf(ancestor));
}

void Transform::SetSiblingIndex(int index) {
    if (!_parent)
        return;
    List<Transform*>& siblings = _parent->_children;
    index = Math::Clamp(index, 0, siblings.Count() - 1);
    if (siblings[index] == this)
        return;
    siblings.Remove(this);
    // The index is the final place: moving A to 2 in A, B, C leaves B, C, then inserts A at the
    // end.
    siblings.insert(siblings.begin() + index, this);
    _parent->NotifyChildrenChanged();
}

void Transform::SetLocalPosition(Vec3 position) {
    _localPosition = position;
    InvalidateWorld();
}

void Transform::SetLocalRotation(Quat rotation) {
    _localRotation = rotation;
    InvalidateWorld();
}

void Transform::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    InvalidateWorld();
}

void Transform::SetMotion(const Motion& motion) {
    _motion = motion;
    InvalidateWorld();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const {
    return _parent ? _parent->Rotation() * _localRotation : _localRotation;
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const {
    // Multiplied axis by axis, without regard to rotations in between.
    return _parent ? _parent->WorldScale() * _localScale : _localScale;
}

const Mat4& Transform::LocalToWorld() const {
    if (_worldIsStale) {
        const Mat4 local = Math::Compose(LocalPosition() + _motion.Position, _localRotation * _motion.Rotation,
                                         _localScale * _motion.Scale);
        // Reading the parent's matrix refreshes stale ancestors first, so a fresh transform never
        // sits below a stale one. InvalidateWorld relies on this to stop early.
        _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
        _worldIsStale = false;
    }
    return _localToWorld;
}

// Undoes one level at a time from the root down, rather than inverting the matrix, so that scales
// of 0 can be handled. With a root at x 10 and scale 2, world x 14 becomes (14 - 10) / 2 = 2.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = _parent ? _parent->InverseTransformPoint(world) : world;
    const Vec3 offset = inParent - LocalPosition() - _motion.Position;
    return DivideOrZero(glm::inverse(_localRotation * _motion.Rotation) * offset, _localScale * _motion.Scale);
}

void Transform::InvalidateWorld() {
    // Below a stale transform everything is stale already.
    if (std::exchange(_worldIsStale, true))
        return;
    for (Transform* child : _children)
        child->InvalidateWorld();
}
