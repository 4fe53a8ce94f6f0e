#pragma once

#include "board/ScopedController.h"
#include "board/nodes/PictureNodes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"

// Controllers that show a value on a UI element of their own scene object.
namespace HVUtils::Board::inline Controllers {

class TextController final : public ElementController<StringReceiverNode, Engine::Label> {
    void OnSet(const std::string& text) override { Element().SetText(text); }
    void OnReset() override { Element().SetText(""); }
};

class TextColorController final : public ElementController<ColorReceiverNode, Engine::Label> {
    void Awake() override;
    void OnSet(const Color& color) override { Element().SetColor(color); }
    void OnReset() override { Element().SetColor(_originalColor); }

    Color _originalColor;
};

class ImageController final : public ElementController<SpriteReceiverNode, Engine::Image> {
    void Awake() override;
    void OnSet(const Handle<Engine::Sprite>& sprite) override { Element().SetSprite(sprite); }
    void OnReset() override { Element().SetSprite(_defaultSprite); }

    Handle<Engine::Sprite> _defaultSprite;
};

/// The image is transparent while the receiver has no texture.
class RawImageController final : public ElementController<TextureReceiverNode, Engine::RawImage> {
    void Awake() override;
    void OnSet(const Handle<Engine::Texture>& texture) override;
    void OnReset() override;

    Handle<Engine::Texture> _defaultTexture;
};

/// Each receiver is optional. When enabled it applies the value before the range, so the authored range clamps it.
class SliderController final : public ScopedController {
public:
    static void Describe(TypeBuilder<SliderController>& type);

    void Validate(DataCheck& check) override { CheckHasComponent<Engine::Slider>(check, *this); }

    Handle<FloatReceiverNode> Value;
    Handle<FloatReceiverNode> MinValue;
    Handle<FloatReceiverNode> MaxValue;

private:
    struct Input {
        Handle<FloatReceiverNode> Receiver;
        Callback<float> Apply;
    };

    void Awake() override { _slider = GetComponent<Engine::Slider>(); }
    void OnEnable() override;
    void OnDisable() override;

    std::array<Input, 3> Inputs() const;

    Handle<Engine::Slider> _slider;
};

} // namespace HVUtils::Board::inline Controllers
