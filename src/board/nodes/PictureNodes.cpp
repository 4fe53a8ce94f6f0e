/*
 * Registers the titles and styles of the sprite and texture nodes, and nothing of how they run.
 */
#include "board/nodes/PictureNodes.h"

namespace HVUtils::Board {

void SpriteConstantNode::Describe(TypeBuilder<SpriteConstantNode>& type) {
    // The two constant nodes take over the description of their base; the receivers below register
    // only a title and style.
    type.Base<BaseConstantNode>();
    type.Display("Спрайт (Sprite)", Styles::Data);
}

void SpriteArrayNode::Describe(TypeBuilder<SpriteArrayNode>& type) {
    type.Base<BaseConstantNode>();
    type.Display("Массив спрайтов (Sprite[])", Styles::Data);
}

void SpriteReceiverNode::Describe(TypeBuilder<SpriteReceiverNode>& type) {
    type.Display("Sprite Receiver", Styles::ReceiverSprite);
}

void TextureReceiverNode::Describe(TypeBuilder<TextureReceiverNode>& type) {
    type.Display("Texture Receiver", Styles::ReceiverTexture);
}

} // namespace HVUtils::Board
