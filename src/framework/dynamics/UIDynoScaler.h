#pragma once

#include "framework/dynamics/DynoPreset.h"
#include "framework/dynamics/DynoScalerState.h"

namespace HVUtils::UIResourceAnimations {

/// Makes a piece of the interface jump in size and spring back.
class UIDynoScaler final : public Component {
public:
    static void Describe(TypeBuilder<UIDynoScaler>& type) {
        type.Field("Graphics", &UIDynoScaler::Graphics);
        type.Field("Preset", &UIDynoScaler::Preset).Required();
        type.Method("Punch", &UIDynoScaler::Punch);
    }

    void Punch(float value) { _dynoScalerState.Disturb({value, value, 0}); }

    /// What is scaled; its own transform when unset.
    Handle<Transform> Graphics;
    Handle<Dynamics::DynoPreset> Preset;

private:
    void Start() override {
        if (!Graphics)
            Graphics = GetTransform();
        _dynoScalerState = Dynamics::DynoScalerState(Graphics);
    }

    void Update() override { _dynoScalerState.Update(Preset->Dynamics(), Time::Delta()); }

    Dynamics::DynoScalerState _dynoScalerState;
};

} // namespace HVUtils::UIResourceAnimations
