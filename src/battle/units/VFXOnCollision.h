#pragma once

#include "engine/physics/Rigidbody.h"

namespace Data {
class VFXData;
}

/// Plays an effect where its body first touches something.
class VFXOnCollision final : public Component, public Engine::ICollisionHandler {
public:
    static void Describe(TypeBuilder<VFXOnCollision>& type);

    void OnCollisionEnter(const Engine::Collision& collision) override;

    /// A bit for each layer that counts.
    int LayerMask = 0;
    Handle<Data::VFXData> VFXData;
};
