/*
 * Applies received values to UI elements. The colour, sprite and texture controllers note the
 * element's own look on waking and return to it on reset, while the slider controller walks one
 * table of receivers and setters for both enabling and disabling.
 */
#include "board/controllers/GraphicControllers.h"

namespace HVUtils::Board {

void TextColorController::Awake() {
    ElementController::Awake();
    _originalColor = Element().GetColor();
}

void ImageController::Awake() {
    ElementController::Awake();
    _defaultSprite = Element().GetSprite();
}

void RawImageController::Awake() {
    ElementController::Awake();
    _defaultTexture = Element().GetTexture();
}

void RawImageController::OnSet(const Handle<Engine::Texture>& texture) {
    Element().SetTexture(texture);
    // White leaves the texture's colours as they are and undoes the clear tint from a reset.
    Element().SetColor(Color::White);
}

void RawImageController::OnReset() {
    Element().SetColor(Color::Clear);
    Element().SetTexture(_defaultTexture);
}

void SliderController::Describe(TypeBuilder<SliderController>& type) {
    type.Field("Value", &SliderController::Value);
    type.Field("MinValue", &SliderController::MinValue);
    type.Field("MaxValue", &SliderController::MaxValue);
}

void SliderController::OnEnable() {
    for (const auto& [receiver, apply] : Inputs())
        if (receiver)
            receiver->Subscribe(GetScope(), apply);
}

void SliderController::OnDisable() {
    // `Inputs` dereferences the slider, so it must not be called without one.
    if (_slider)
        for (const auto& [receiver, apply] : Inputs())
            if (receiver)
                receiver->Unsubscribe(GetScope(), apply);
}

// Builds equal callbacks on each call, which lets `OnDisable` remove what `OnEnable` added. The
// order of the rows is the order of subscribing.
std::array<SliderController::Input, 3> SliderController::Inputs() const {
    using Engine::Slider;
    Slider* slider = &*_slider;
    return {{{Value, {slider, &Slider::SetValue}},
             {MinValue, {slider, &Slider::SetMinValue}},
             {MaxValue, {slider, &Slider::SetMaxValue}}}};
}

} // namespace HVUtils::Board
