/*
 * Declares picture nodes for boards: constants that hold one sprite or a list of sprites, and
 * receivers that end a path with a sprite or a texture. The behaviour comes from the base
 * templates, and each class here adds only its own description.
 */
#pragma once

#include "board/NodeBases.h"
#include "board/nodes/Receivers.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace HVUtils::Board::inline Nodes {

inline namespace Data {

class SpriteConstantNode final : public BaseConstantNode<Handle<Engine::Sprite>> {
public:
    static void Describe(TypeBuilder<SpriteConstantNode>& type);
};

class SpriteArrayNode final : public BaseConstantNode<Ref<List<Handle<Engine::Sprite>>>> {
public:
    static void Describe(TypeBuilder<SpriteArrayNode>& type);
};

} // namespace Data

inline namespace Velmor {

// A `Handle` is neither an enumeration nor an int, so `BaseReceiverNode` takes it straight from
// `Get<T>()`, with no number conversion.
class SpriteReceiverNode final : public BaseReceiverNode<Handle<Engine::Sprite>> {
public:
    static void Describe(TypeBuilder<SpriteReceiverNode>& type);
};

class TextureReceiverNode final : public BaseReceiverNode<Handle<Engine::Texture>> {
public:
    static void Describe(TypeBuilder<TextureReceiverNode>& type);
};

} // namespace Velmor
} // namespace HVUtils::Board::inline Nodes
