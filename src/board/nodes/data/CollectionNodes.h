#pragma once

#include "board/NodeBases.h"

// These take a shared list of anything.
namespace HVUtils::Board::inline Nodes::inline Data {

class CollectionCountNode final : public ValueNode<Value> {
public:
    static void Describe(TypeBuilder<CollectionCountNode>& type);

    Output Value;

private:
    void OnValue(const Scope& scope, const ::Value& list) override { Value.Activate(scope, list.Count()); }
};

/// Passes a list that has elements.
class CollectionNotEmptyNode final : public ValueNode<Value> {
public:
    static void Describe(TypeBuilder<CollectionNotEmptyNode>& type);

    Output Value;

private:
    void OnValue(const Scope& scope, const ::Value& list) override { Value.SetActive(scope, list.Count() > 0, list); }
};

/// Text counts as a list of characters.
class FirstItemInListNode final : public ValueNode<Value> {
public:
    static void Describe(TypeBuilder<FirstItemInListNode>& type);

    Output FirstItem;

private:
    void OnValue(const Scope& scope, const Value& sequence) override;
};

} // namespace HVUtils::Board::inline Nodes::inline Data
