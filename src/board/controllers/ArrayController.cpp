/*
 * Shows a list through pooled copies of a template. Waking prepares an inactive template and fills
 * the pool, enabling subscribes to the node, and `Bind` and `Unbind` switch items on and off
 * without destroying them.
 */
#include "board/controllers/ArrayController.h"

#include "engine/scene/Scene.h"

namespace HVUtils::Board {

void ArrayController::Describe(TypeBuilder<ArrayController>& type) {
    type.Field("Node", &ArrayController::Node);
    type.Field("Template", &ArrayController::Template);
    type.Field("PreallocatePoolSize", &ArrayController::PreallocatePoolSize).AtMost(1000);
    type.Field("Offset", &ArrayController::Offset);
}

void ArrayController::Validate(DataCheck& check) {
    CheckIsSet(check, Node, "Node");
    CheckIsSet(check, Template, "Template");
}

void ArrayController::Awake() {
    const bool isOwnChild = Template->GetTransform().Parent() == &GetTransform();
    // A template already below this object is used directly. Any other is copied, so that the
    // component added next goes to the copy.
    _templateInstance = isOwnChild ? Template : InstantiateInactive(Template, GetTransform());
    if (!_templateInstance->GetComponent<FreeScopedDomainObject>())
        _templateInstance->AddComponent<FreeScopedDomainObject>();
    _templateInstance->SetActive(false);

    for (int i = 0; i < PreallocatePoolSize; ++i)
        MakeItem();
}

void ArrayController::OnDisable() {
    if (Node)
        Node->Unsubscribe(GetScope(), *this);
}

void ArrayController::MakeItem() {
    const auto item = InstantiateInactive(_templateInstance, GetTransform());
    _instancesPool.push_back(item->GetComponent<FreeScopedDomainObject>());
}

void ArrayController::Bind(const Scope& itemsRootScope, int nItems) {
    Unbind();
    const int generation = _generation;
    // Waking an item may run code that binds again. If item 0 of 3 does so, the generation has
    // moved on and this loop stops before item 1, leaving the newer binding in place.
    for (int k = 0; k < nItems && generation == _generation; ++k) {
        if (k == _instancesPool.Count())
            MakeItem();
        FreeScopedDomainObject& item = *_instancesPool[k];
        // Counted before the item wakes, so that an `Unbind` during `SetActive` hides this item
        // too.
        _numberOfActiveInstancesInPool = k + 1;
        // Assigned while the item is still off, as `AssignScope` would otherwise warn and restart
        // it.
        item.AssignScope(itemsRootScope.Child(k));
        item.GetGameObject().SetActive(true);
        item.GetTransform().SetLocalPosition(Offset * static_cast<float>(k));
    }
}

void ArrayController::Unbind() {
    ++_generation;
    for (int k = 0; k < _numberOfActiveInstancesInPool; ++k)
        if (const auto item = _instancesPool[k])
            item->GetGameObject().SetActive(false);
    _numberOfActiveInstancesInPool = 0;
}

} // namespace HVUtils::Board
