/*
 * Swaps a button's background sprite and its press sound together, so that the two match. Both
 * public methods pass their pair to one private helper, which writes it to the parts. The current
 * look is not recorded, and neither method changes whether the button can be pressed.
 */
#pragma once

#include "engine/Core.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/sounds/SoundComponents.h"

/// Gives a button one of two looks, each with a sound of its own.
class UIButtonView final : public Component {
public:
    static void Describe(TypeBuilder<UIButtonView>& type) {
        type.Field("PlaySoundOnButtonDown", &UIButtonView::PlaySoundOnButtonDown);
        type.Field("ActiveSound", &UIButtonView::ActiveSound);
        type.Field("DisableSound", &UIButtonView::DisableSound);
        type.Field("ButtonBackground", &UIButtonView::ButtonBackground);
        type.Field("ActiveBackground", &UIButtonView::ActiveBackground);
        type.Field("DisableBackground", &UIButtonView::DisableBackground);
        type.Method("SetActiveButtonView", &UIButtonView::SetActiveButtonView);
        type.Method("SetDisableButtonView", &UIButtonView::SetDisableButtonView);
    }

    // Until one of these two is called, the parts keep the sprite and sound that they were set up
    // with.
    void SetActiveButtonView() { Show(ActiveSound, ActiveBackground); }
    void SetDisableButtonView() { Show(DisableSound, DisableBackground); }

    // The field has the name of its type and hides it within the class, so the type is written
    // with its namespaces.
    Handle<HVUtils::Sounds::PlaySoundOnButtonDown> PlaySoundOnButtonDown;
    Handle<HVUtils::Sounds::SoundAsset> ActiveSound, DisableSound;
    Handle<Engine::Image> ButtonBackground;
    Handle<Engine::Sprite> ActiveBackground, DisableBackground;

private:
    void Show(const Handle<HVUtils::Sounds::SoundAsset>& sound, const Handle<Engine::Sprite>& background) {
        // Each part is optional and checked by itself: a view without a sound player still changes
        // its sprite.
        if (PlaySoundOnButtonDown)
            PlaySoundOnButtonDown->SetSoundAsset(sound);
        if (ButtonBackground)
            ButtonBackground->SetSprite(background);
    }
};
