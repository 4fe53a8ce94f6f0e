/*
 * Supplies scopes to the objects below: one holder stores the scope that code hands it, the other
 * works its scope out anew on each call.
 */
#include "board/ScopedDomainObject.h"

#include "board/nodes/StructuralNodes.h"

namespace HVUtils::Board {

void FreeScopedDomainObject::AssignScope(const Scope& scope) {
    if (scope == _scope)
        return;
    // Stored before the object is switched off and on, so that whatever wakes with it already
    // reads the new scope.
    _scope = scope;
    if (!GetGameObject().IsActiveInHierarchy())
        return;
    Log::Warning(*this, "Should not change Scope of FreeScopedDomainObject while it is active");
    GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
}

void NamedScopedDomainObject::Describe(TypeBuilder<NamedScopedDomainObject>& type) {
    type.Field("Node", &NamedScopedDomainObject::Node).Required();
}

Scope NamedScopedDomainObject::GetScope() const {
    const auto parent = GetTransform().Parent();
    // Starting from the parent keeps this holder from finding itself. With no holder above, the
    // result is the node's child of `Scope::Global`.
    const auto holder = parent ? parent->GetComponentInParent<BaseScopedDomainObject>(true) : nullptr;
    return Node->MakeChild(holder ? holder->GetScope() : Scope::Global);
}

} // namespace HVUtils::Board
