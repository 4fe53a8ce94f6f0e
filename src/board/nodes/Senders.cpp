/*
 * Describes the sender nodes: their titles, styles and output fields. The typed senders take the
 * description of `Value` from their base, while the plain sender and the button list their own
 * outputs.
 */
#include "board/nodes/Senders.h"

namespace HVUtils::Board {

void SenderNode::Describe(TypeBuilder<SenderNode>& type) {
    type.Display("Отправитель (Sender)", Styles::Sender);
    type.Field("Value", &SenderNode::Value);
}

void StringSenderNode::Describe(TypeBuilder<StringSenderNode>& type) {
    // Inside the class the bare name means `BaseSenderNode<std::string>`, the base that describes
    // `Value`.
    type.Base<BaseSenderNode>();
    type.Display("Строка | Текст (String Sender)", Styles::SenderString);
}

void GameObjectSenderNode::Describe(TypeBuilder<GameObjectSenderNode>& type) {
    type.Base<BaseSenderNode>();
    type.Display("GameObject Sender", Styles::Sender);
}

void ButtonSenderNode::Describe(TypeBuilder<ButtonSenderNode>& type) {
    type.Display("Кнопка (Button)", Styles::Sender);
    type.Field("Clicked", &ButtonSenderNode::Clicked);
    type.Field("Hovered", &ButtonSenderNode::Hovered);
    type.Field("Disabled", &ButtonSenderNode::Disabled);
    type.Field("Pressed", &ButtonSenderNode::Pressed);
}

} // namespace HVUtils::Board
