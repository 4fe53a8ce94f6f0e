/*
 * Plays an effect at the point of contact when the other object's layer is in the mask.
 */
#include "battle/units/VFXOnCollision.h"

#include "engine/Core.h"
#include "model/VFXData.h"

void VFXOnCollision::Describe(TypeBuilder<VFXOnCollision>& type) {
    type.Field("LayerMask", &VFXOnCollision::LayerMask);
    type.Field("VFXData", &VFXOnCollision::VFXData).Required();
}

void VFXOnCollision::OnCollisionEnter(const Engine::Collision& collision) {
    // Shifts the layer's bit to the lowest place. With a mask of 8, layer 3 gives 1 and passes,
    // while layer 2 gives 2, whose lowest bit is 0.
    if ((LayerMask >> collision.Other->Layer()) & 1)
        VFXData->PlayOnceUntilStop(collision.Point);
}
