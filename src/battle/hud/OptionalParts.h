#pragma once

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

/// For views whose template may leave any part out.
namespace OptionalParts {

inline void Show(const Handle<GameObject>& part, bool shown) {
    if (part)
        part->SetActive(shown);
}

inline void SetSprite(const Handle<Engine::Image>& image, const Handle<Engine::Sprite>& sprite) {
    if (image)
        image->SetSprite(sprite);
}

inline void SetNumber(const Handle<Engine::Label>& label, int number) {
    if (label)
        label->SetText(std::to_string(number));
}

} // namespace OptionalParts
