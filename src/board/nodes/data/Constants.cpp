/*
 * Gives each constant node its title and style. Each description first names the base template,
 * which holds what the constants have in common, and then adds the title.
 */
#include "board/nodes/data/Constants.h"

namespace HVUtils::Board {

void ColorConstantNode::Describe(TypeBuilder<ColorConstantNode>& type) {
    // Without arguments the name means this class's own base, here `BaseConstantNode<Color>`, so
    // the same line serves every constant below whatever its value type.
    type.Base<BaseConstantNode>();
    type.Display("Цвет (Color)", Styles::Data);
}

void FloatConstantNode::Describe(TypeBuilder<FloatConstantNode>& type) {
    type.Base<BaseConstantNode>();
    type.Display("Число (Float)", Styles::Data);
}

void IntConstantNode::Describe(TypeBuilder<IntConstantNode>& type) {
    type.Base<BaseConstantNode>();
    type.Display("Число (int)", Styles::Data);
}

void PrefabConstantNode::Describe(TypeBuilder<PrefabConstantNode>& type) {
    type.Base<BaseConstantNode>();
    type.Display("Префаб (Prefab)", Styles::Data);
}

void StringConstantNode::Describe(TypeBuilder<StringConstantNode>& type) {
    type.Base<BaseConstantNode>();
    type.Display("Строка (String)", Styles::Data);
}

void StringArrayNode::Describe(TypeBuilder<StringArrayNode>& type) {
    type.Base<BaseConstantNode>();
    type.Display("Массив строк (String[])", Styles::Data);
}

} // namespace HVUtils::Board
