#pragma once

#include "engine/Core.h"
#include "engine/text/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

/// What views do to the parts that data gives them. A part that was left out is skipped.
namespace ViewParts {

inline void Show(const Handle<GameObject>& part, bool shown) {
    if (part)
        part->SetActive(shown);
}

/// Shows or hides the component's scene object.
template <std::derived_from<Component> T>
void Show(const Handle<T>& part, bool shown) {
    if (part)
        part->GetGameObject().SetActive(shown);
}

inline void Set(const Handle<Engine::Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

inline void Set(const Handle<Engine::Label>& label, int number) {
    Set(label, std::to_string(number));
}

inline void Set(const Handle<Engine::Label>& label, const Engine::LocalizedString& text) {
    if (label)
        label->SetLocalizedText(text);
}

inline void Set(const Handle<Engine::Image>& image, const Handle<Engine::Sprite>& sprite) {
    if (image)
        image->SetSprite(sprite);
}

} // namespace ViewParts
