/*
 * Declares constant nodes for colours, numbers, prefabs, text and lists of text. Each one fixes
 * the value type of `BaseConstantNode` and adds only a description, so a change of behaviour
 * belongs in the base.
 */
#pragma once

#include "board/NodeBases.h"

namespace HVUtils::Board::inline Nodes::inline Data {

class ColorConstantNode final : public BaseConstantNode<Color> {
public:
    static void Describe(TypeBuilder<ColorConstantNode>& type);
};

class FloatConstantNode final : public BaseConstantNode<float> {
public:
    static void Describe(TypeBuilder<FloatConstantNode>& type);
};

class IntConstantNode final : public BaseConstantNode<int> {
public:
    static void Describe(TypeBuilder<IntConstantNode>& type);
};

class PrefabConstantNode final : public BaseConstantNode<Handle<GameObject>> {
public:
    static void Describe(TypeBuilder<PrefabConstantNode>& type);
};

class StringConstantNode final : public BaseConstantNode<std::string> {
public:
    static void Describe(TypeBuilder<StringConstantNode>& type);
};

// The list is held through a `Ref`, so code that alters a list it got from here may alter the
// constant itself.
class StringArrayNode final : public BaseConstantNode<Ref<List<std::string>>> {
public:
    static void Describe(TypeBuilder<StringArrayNode>& type);
};

} // namespace HVUtils::Board::inline Nodes::inline Data
