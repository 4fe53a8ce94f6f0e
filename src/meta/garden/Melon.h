#pragma once

#include "engine/Core.h"

namespace Engine {
class AnimationClip;
class Rigidbody;
} // namespace Engine

/// Blows the rigid bodies below it apart, and puts them back where they first stood in the world.
class MelonExploder final : public Component {
public:
    static void Describe(TypeBuilder<MelonExploder>& type);

    /// Records the pieces, once.
    void SetupParts();
    void Explode();
    void Revert();

    /// Marks the explosion centre, for tuning.
    void DrawExplosionCenter() const;

    /// In local space.
    Vec3 ExplosionCenter{0};
    float Impulse = 0;
    float Randomness = 0;
    bool ExplodeOnStart = false;
    bool ExplodeOnEnable = false;

private:
    struct Part {
        Handle<Transform> Placement;
        Handle<Engine::Rigidbody> Body;
        Vec3 InitialPosition;
        Quat InitialRotation;
    };

    void OnEnable() override;
    void Start() override;

    List<Part> _parts;
};

/// A lootbox in 3-D. It is whole again each time it is enabled, so one serves many openings.
class Melon final : public Component {
public:
    static void Describe(TypeBuilder<Melon>& type);

    void Explode();

    Handle<::MelonExploder> MelonExploder;

private:
    void OnEnable() override;
    void Start() override { MelonExploder->GetGameObject().SetActive(false); }
};

/// Goes beside a melon's animator.
class MelonAnimation final : public Component {
public:
    /// Freezes the melon at the start of its opening.
    void SetGrowState();
};

/// Goes beside the animator of the thorns that grow around a frozen melon.
class ThornAnimation final : public Component {
public:
    static void Describe(TypeBuilder<ThornAnimation>& type);

    void SetThornState(float totalTimeToGrow, float relativeGrowTime);

    float TotalTimeToGrow = 0;
    float RelativeGrowTime = 0;
    Handle<::MelonAnimation> MelonAnimation;
    Handle<Engine::AnimationClip> GrowClip;

private:
    void Start() override { SetThornState(TotalTimeToGrow, RelativeGrowTime); }
};
