/*
 * Spreads activity down the object tree, runs the component hooks that a change calls for,
 * destroys whole subtrees and searches for components. RefreshActivity first settles the flags of
 * the subtree, gathering the affected components in a list shared by the run, and then refreshes
 * them one by one. Hooks may re-enter this code and change the tree under it.
 */
#include "engine/scene/GameObject.h"

#include "engine/Core.h"
#include "engine/scene/SceneBuilder.h"

template <>
const TypeInfo& TypeOf<GameObject>() {
    static const TypeInfo info = Detail::BuildTypeInfo<GameObject>(&GameObject::Describe);
    return info;
}

namespace {

/// Components whose hooks are due. Nested activations stack their own on top.
struct PendingHooks {
    std::vector<Component*> Components;
};

int WakeOrderOf(const Component* component) {
    return component->Type().WakeOrder;
}

} // namespace

void GameObject::Describe(TypeBuilder<GameObject>& type) {
    type.Name("Template");
    type.Method("SetActive", &GameObject::SetActive);
}

Handle<GameObject> GameObject::Create(std::string name, const Handle<Transform>& parent,
                                      const TypeInfo& transformType) {
    GameObject& object = SceneBuilder::CreateObject(std::move(name), parent.Get(), transformType, false);
    object._layer = parent ? parent->GetGameObject()._layer : 0;
    object.RefreshActivity();
    return object;
}

std::string GameObject::ToString() const {
    return _transform->_parent ? _transform->_parent->GetGameObject().ToString() + "/" + _name : _name;
}

bool GameObject::IsTemplate() const {
    return _transform->_parent ? _transform->_parent->GetGameObject().IsTemplate() : _isTemplateRoot;
}

void GameObject::SetActive(bool active) {
    if (std::exchange(_activeSelf, active) == active)
        return;
    if (_transform->_parent)
        _transform->_parent->NotifyChildrenChanged();
    RefreshActivity();
}

Component& GameObject::AddComponent(const TypeInfo& type) {
    if (!IsAlive())
        ThrowNullReference(typeid(GameObject*));
    Component& component = SceneBuilder::CreateComponent(*this, type);
    // No activity flag changes here, so RefreshActivity would pass the new component by.
    component.Refresh();
    return component;
}

void GameObject::RefreshActivity() {
    // Every flag is right before the first hook runs.
    std::vector<Component*>& pending = PerRun<PendingHooks>().Components;
    const std::size_t first = pending.size();
    const Transform* parent = _transform->_parent;
    SpreadActivity(parent ? parent->GetGameObject()._activeInHierarchy : !_isTemplateRoot, pending);

    const bool activated = _activeInHierarchy;
    // The list already has parents first, so sorting is skipped when each order is 0, and the
    // stable sort keeps that sequence among equals. Deactivation is not sorted.
    if (activated && std::any_of(pending.begin() + first, pending.end(), WakeOrderOf))
        std::ranges::stable_sort(pending.begin() + first, pending.end(), {}, WakeOrderOf);

    // Indexed, because a nested activation may reallocate the list. With entries 0 to 2 here, a
    // nested call adds its own from 3 and shrinks the list back to 3 before it returns.
    for (std::size_t i = first, end = pending.size(); i < end; ++i) {
        Component& component = *pending[i];
        if (!component.GetGameObject()._activeInHierarchy)
            component.StopAllRoutines();
        component.Refresh();
    }
    pending.resize(first);
}

void GameObject::SpreadActivity(bool parentIsActive, std::vector<Component*>& affected) {
    const bool active = parentIsActive && _activeSelf && !_dying;
    // An unchanged flag ends the descent, since the flags below depend on it: switching an object
    // under an inactive parent queues no components.
    if (std::exchange(_activeInHierarchy, active) == active)
        return;
    affected.insert(affected.end(), _components.begin(), _components.end());
    for (Transform* child : _transform->_children)
        child->GetGameObject().SpreadActivity(active, affected);
}

void GameObject::TearDown() {
    if (std::exchange(_dying, true))
        return;
    // With _dying set the subtree turns inactive, so its components are refreshed while the
    // hierarchy is still whole.
    RefreshActivity();
    DestroyTree();
}

void GameObject::DestroyTree() {
    _dying = true;
    // Goes over a copy, as a closing hook may change the component list.
    for (Component* component : List<Component*>(_components))
        component->Close();
    while (!_transform->_children.empty())
        _transform->_children.back()->GetGameObject().DestroyTree();
    if (!IsAlive()) // A hook has destroyed an ancestor, and this object with it.
        return;
    _transform->Detach();
    for (Component* component : _components)
        component->Retire();
    Retire();
}

bool GameObject::Search(Reach reach, bool includeInactive, Visitor visit, void* result) const {
    // An inactive object is passed over only when searching upwards, and the walk still goes on to
    // its parents. Children are judged by their own flag, so a search that starts on an inactive
    // object still finds what is below it.
    if (includeInactive || _activeInHierarchy || reach != Reach::Parents)
        for (Component* component : _components)
            if (visit(*component, result))
                return true;

    if (reach == Reach::Parents && _transform->_parent)
        return _transform->_parent->GetGameObject().Search(reach, includeInactive, visit, result);

    if (reach == Reach::Children)
        for (Transform* child : _transform->_children)
            if (const GameObject& object = child->GetGameObject(); includeInactive || object._activeSelf)
                if (object.Search(reach, includeInactive, visit, result))
                    return true;
    return false;
}
