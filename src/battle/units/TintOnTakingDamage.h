/*
 * Holds the timing and colours of a short flash on one renderer. The tint is also cleared on
 * attaching and on disabling, so a unit that is used again does not start out tinted.
 */
#pragma once

#include "base/Color.h"
#include "engine/scene/Component.h"
#include "model/field/BattleTypes.h"

namespace Engine {
class Material;
class Renderer;
} // namespace Engine

/// Flashes a unit white when it is hurt.
class TintOnTakingDamage final : public Component, public ISlotEventListener {
public:
    // In seconds.
    static constexpr float TintTime = 0.1f;

    static void Describe(TypeBuilder<TintOnTakingDamage>& type);

    void LocateRenderer();

    void OnUnitAttachedToSlot(const Ref<SlotModel>&, SetupSource) override { SetTint(NoTintColor); }
    void OnReceivedEvent(const BattleEvent& e) override;

    Handle<Engine::Renderer> TargetRenderer;

private:
    // Differs from `TintColor` in alpha only, so a flash steps the alpha from 0 to 0.5 and back.
    static constexpr Color NoTintColor{1, 1, 1, 0};
    static constexpr Color TintColor{1, 1, 1, 0.5f};

    void Awake() override;
    // Clears the tint at once instead of leaving it to the end of `Flash`.
    void OnDisable() override { SetTint(NoTintColor); }

    Routine Flash();
    void SetTint(Color tint);

    Handle<Engine::Material> _material;
};
