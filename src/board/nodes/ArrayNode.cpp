/*
 * Turns one activation that carries a list into an activation for each element, each in a numbered
 * child scope, and keeps a record of them by the incoming scope. Deactivation reads that record to
 * take the same elements down. Controllers are bound to the record's root scope and length,
 * whether they subscribe before or after the list arrives.
 */
#include "board/nodes/ArrayNode.h"

#include "board/controllers/ArrayController.h"

namespace HVUtils::Board {

namespace {

/// Publishers refill the same list object, possibly in answer to one of its own elements.
std::vector<Value> Snapshot(const Value& list) {
    std::vector<Value> elements;
    elements.reserve(list.Count());
    for (int i = 0; i < list.Count(); ++i)
        elements.push_back(list.At(i));
    return elements;
}

} // namespace

void ArrayNode::Describe(TypeBuilder<ArrayNode>& type) {
    type.Display("Массив (Array)", Styles::Velmor);
    type.Field("Instance", &ArrayNode::Instance);
    type.Field("Index", &ArrayNode::Index);
}

void ArrayNode::Initialize() {
    _activationCache.Clear();
    _controllers.Clear();
}

void ArrayNode::OnPortActivated(const Scope& scope, int port, const Value& arg) {
    // A new list in the same scope replaces the old one, whose elements must go down while their
    // record still exists. Without a record this does nothing.
    OnPortDeactivated(scope, port);

    ArrayActivationScope record{scope.Child(InstanceId())};
    const std::vector<Value> elements = Snapshot(arg);
    try {
        for (const Value& element : elements) {
            // Length is raised before the outputs run, so an element whose activation throws is
            // counted and later taken down too. Three elements get the child scopes 0, 1 and 2,
            // and the Index values 1, 2 and 3.
            const Scope elementScope = record.RootScope.Child(record.Length++);
            Instance.Activate(elementScope, element);
            Index.Activate(elementScope, record.Length);
        }
    } catch (...) {
        _activationCache.Memorize(scope, record); // So that the elements begun are taken down again.
        throw;
    }
    // An empty list is recorded as well, with a length of 0, and its controllers are bound to no
    // items.
    _activationCache.Memorize(scope, record);
    _controllers.ForEachInScope(scope,
                                [&](const auto& controller) { controller->Bind(record.RootScope, record.Length); });
}

void ArrayNode::OnPortDeactivated(const Scope& scope, int) {
    // The record is removed before the outputs go down, so a nested deactivation of the same scope
    // finds nothing and returns.
    const auto record = _activationCache.Forget(scope);
    if (!record)
        return;
    for (int i = 0; i < record->Length; ++i)
        DeactivateOutputs(record->RootScope.Child(i));
    _controllers.ForEachInScope(scope, [](const auto& controller) { controller->Unbind(); });
}

void ArrayNode::Subscribe(const Scope& scope, ArrayController& arrayController) {
    _controllers.Add(scope, arrayController);
    if (const auto record = _activationCache.TryGetActivationArgFor(scope))
        arrayController.Bind(record->RootScope, record->Length);
}

void ArrayNode::Unsubscribe(const Scope& scope, ArrayController& arrayController) {
    arrayController.Unbind();
    _controllers.Remove(scope, arrayController);
}

} // namespace HVUtils::Board
