#pragma once

#include "model/field/FieldModel.h"

/// A field whose slots a node listens to. Its subscriptions lapse when it follows another.
class FollowedField {
public:
    const Ref<FieldModel>& Get() const { return _field; }

    /// Empty follows none.
    void Follow(Ref<FieldModel> field) {
        _field = std::move(field);
        _subscriptions = std::make_unique<Trackable>();
    }

    /// Has `method` of `node` called when any slot of the field raises `event`.
    template <class Node, class... Args>
    void OnSlots(Event<Args...> SlotModel::*event, Node* node, void (Node::*method)(const Args&...)) {
        const Callback<Args...> handler(_subscriptions.get(), [=](const Args&... args) { (node->*method)(args...); });
        ForEach([&](const Ref<SlotModel>& slot) { (*slot.*event).Subscribe(handler); });
    }

    template <class Action>
    void ForEach(Action action) const {
        if (const Ref<FieldModel> field = _field)
            field->ForEach(action);
    }

private:
    Ref<FieldModel> _field;
    std::unique_ptr<Trackable> _subscriptions;
};
