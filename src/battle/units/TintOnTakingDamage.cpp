/*
 * Tints the renderer's material for a moment when a hit does damage. `Awake` fetches the material
 * once, `OnReceivedEvent` starts `Flash`, and that sets the tint, waits and clears it again
 * through `SetTint`.
 */
#include "battle/units/TintOnTakingDamage.h"

#include "battle/units/EventKinds.h"
#include "engine/Core.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Waits.h"

void TintOnTakingDamage::Describe(TypeBuilder<TintOnTakingDamage>& type) {
    type.WakeOrder(-1); // `UnitModelSettings` must remember the renderer's own material as its default.
    type.Field("TargetRenderer", &TintOnTakingDamage::TargetRenderer).Required();
}

// Has to run before `Awake` to have an effect, since the material is taken from the renderer only
// there.
void TintOnTakingDamage::LocateRenderer() {
    TargetRenderer = GetComponentInChildren<Engine::Renderer>();
}

void TintOnTakingDamage::Awake() {
    _material = TargetRenderer->OwnMaterial();
}

void TintOnTakingDamage::OnReceivedEvent(const BattleEvent& e) {
    // A hit with a value of 0 gives no flash.
    if (IsHit(e) && e.Value > 0 && GetGameObject().IsActiveInHierarchy())
        StartRoutine(Flash());
}

Routine TintOnTakingDamage::Flash() {
    SetTint(TintColor);
    co_await Delay(TintTime);
    SetTint(NoTintColor);
}

void TintOnTakingDamage::SetTint(Color tint) {
    // The material is null until `Awake` has run; a tint set before that is dropped.
    if (_material)
        _material->SetColor("_TintColor", tint);
}
