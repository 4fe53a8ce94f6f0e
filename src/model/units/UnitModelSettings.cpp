/*
 * Swaps a unit object's materials and scale, and puts the defaults back. Awake records both before
 * anything is changed, and the other methods work from that record, so it has to run first.
 * Renderers added to the list after Awake are left alone.
 */
#include "model/units/UnitModelSettings.h"

#include "engine/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

void UnitModelSettings::Describe(TypeBuilder<UnitModelSettings>& type) {
    type.Field("Renderers", &UnitModelSettings::Renderers);
    type.Field("ScaleTransform", &UnitModelSettings::ScaleTransform);
}

void UnitModelSettings::Awake() {
    if (!ScaleTransform)
        ScaleTransform = GetTransform();
    _defaultScale = ScaleTransform->LocalScale();
    for (const Handle<Engine::Renderer>& renderer : Renderers)
        _defaultRendererStates.push_back({renderer, renderer->Materials});
}

void UnitModelSettings::SetupModelSettings(Color, const Handle<Engine::Material>& material, bool useOriginalTexture,
                                           float scaleFactor) {
    if (material) {
        for (const auto& [renderer, defaults] : _defaultRendererStates) {
            // Replaces the whole list, so the texture below has to come from the saved defaults
            // and not from the renderer.
            renderer->Materials = {material};
            // A renderer on the built-in material has no texture to pass on.
            if (useOriginalTexture && !defaults.empty())
                renderer->OwnMaterial()->MainTexture = defaults[0]->MainTexture;
        }
    } else {
        RestoreMaterialDefaults();
    }
    // The factor applies to the recorded scale, not the current one, so calls do not compound: 2
    // and then 3 gives three times the default, not six.
    ScaleTransform->SetLocalScale(scaleFactor > 0 ? _defaultScale * scaleFactor : _defaultScale);
}

void UnitModelSettings::SetDefault() {
    RestoreMaterialDefaults();
    ScaleTransform->SetLocalScale(_defaultScale);
}

void UnitModelSettings::RestoreMaterialDefaults() {
    for (const auto& [renderer, defaults] : _defaultRendererStates)
        renderer->Materials = defaults;
}
