#pragma once

#include "board/ScopedController.h"
#include "board/nodes/ArrayNode.h"

namespace HVUtils::Board::inline Controllers {

/// Shows one pooled copy of a template for each element of an `ArrayNode`'s list, each in its element's scope.
class ArrayController final : public ScopedController {
public:
    static void Describe(TypeBuilder<ArrayController>& type);

    void Validate(DataCheck& check) override;

    void Bind(const Scope& itemsRootScope, int nItems);
    void Unbind();

    Handle<ArrayNode> Node;
    Handle<GameObject> Template;
    int PreallocatePoolSize = 0;
    /// From one item to the next. A layout on this object places them instead.
    Vec3 Offset{0};

private:
    void Awake() override;
    void OnEnable() override { Node->Subscribe(GetScope(), *this); }
    void OnDisable() override;

    void MakeItem();

    /// Item k always shows element k. The pool never shrinks.
    List<Handle<FreeScopedDomainObject>> _instancesPool;
    int _numberOfActiveInstancesInPool = 0;
    Handle<GameObject> _templateInstance;
    /// Lets a `Bind` notice that an item it woke has had the list replaced.
    int _generation = 0;
};

} // namespace HVUtils::Board::inline Controllers
