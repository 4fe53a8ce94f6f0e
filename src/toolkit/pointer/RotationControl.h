#pragma once

#include "engine/Core.h"
#include "engine/input/PointerEvent.h"
#include "engine/os/Display.h"

/// Spins its object about its own vertical axis when it is dragged, and lets the spin die away.
class RotationControl final : public Component, public Engine::IDragHandler {
public:
    static void Describe(TypeBuilder<RotationControl>& type) {
        type.Field("RotationSpeed", &RotationControl::RotationSpeed);
    }

    void OnDrag(const Engine::PointerEvent& event) override {
        RotateUnitAboutY(RotationSpeed * -event.Delta.x / static_cast<float>(Engine::Display::Width()));
    }

    /// In degrees a frame.
    void RotateUnitAboutY(float angle) { _rotationVelocity = Math::Clamp(angle, -30.0f, 30.0f); }

    /// A spin that is under way goes on.
    void ResetRotation() { GetTransform().SetRotation(Math::NoRotation); }

    float RotationSpeed = 500;

private:
    void Update() override {
        if (std::abs(_rotationVelocity) <= 0.001f)
            return;
        GetTransform().SetLocalRotation(
            glm::normalize(GetTransform().LocalRotation() * Math::AngleAxis(_rotationVelocity, Math::Up)));
        _rotationVelocity *= 0.9f;
    }

    float _rotationVelocity = 0;
};
