#pragma once

#include "engine/Core.h"
#include "framework/dynamics/SecondOrderDynamics.h"

namespace HVUtils::Dynamics {

/// A spring's feel, named once in data.
class DynoPreset final : public Asset {
public:
    static void Describe(TypeBuilder<DynoPreset>& type) {
        type.Field("Frequency", &DynoPreset::Frequency);
        type.Field("Damping", &DynoPreset::Damping);
        type.Field("InitialResponse", &DynoPreset::InitialResponse);
    }

    void Validate(DataCheck& check) override {
        if (Frequency <= 0)
            check.Error("A spring's Frequency must be above 0");
    }

    SecondOrderDynamics Dynamics() const {
        return SecondOrderDynamics::FrequencyDampingInitialResponse(Frequency, Damping, InitialResponse);
    }

    float Frequency = 1;
    float Damping = 0.5f;
    float InitialResponse = 1;
};

} // namespace HVUtils::Dynamics
