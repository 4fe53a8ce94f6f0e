#pragma once

#include "base/Color.h"
#include "base/Enum.h"
#include "engine/animation/AnimationCurve.h"

namespace Engine {

/// A number, or `[least, most]` to draw one from for each particle.
struct RandomRange {
    float Draw() const;
    void ReadData(const DataNode& node, DataReader&);

    float Min = 0;
    float Max = Min;
};

/// Where particles are born within the emitter's `Area`. A ring lies across the emitter's direction.
NAMED_ENUM(ParticleShape, Sphere, Box, Ring);

struct Particle {
    Vec3 Position{};
    Vec3 Velocity{};
    /// The emitter's scale at the particle's birth.
    float Scale = 1;
    float Size = 0;
    float Angle = 0;
    float Spin = 0;
    float Age = 0;
    float Life = 0;
    Color Tint;
};

/// The authored rules by which particles are born, move and look. Lengths are in the emitter's own units.
struct ParticleEmitter {
    /// A new particle in the emitter's own space. A flat one stays in the x-y plane, as on a canvas.
    Particle Spawn(bool isFlat) const;

    void Age(Particle& particle, float seconds) const;
    float SizeOf(const Particle& particle) const;
    Color ColorOf(const Particle& particle) const;

    /// Particles at the start of each cycle, and per second during it.
    int Burst = 0;
    float Rate = 0;
    float Duration = 1;
    bool Loop = false;
    float Delay = 0;

    ParticleShape Shape = ParticleShape::Sphere;
    Vec3 Area{0};
    /// Particles fly off within `Spread` degrees of `Direction`; from a ring, at just that angle, leaning outwards.
    Vec3 Direction = Math::Up;
    float Spread = 180;

    RandomRange Life{1};
    RandomRange Speed{0};
    RandomRange Size{0.2f};
    RandomRange Angle{0};
    RandomRange Spin{0};
    /// Each particle takes one of these.
    List<Color> Colors;

    /// Downwards.
    float Gravity = 0;
    float Drag = 0;
    AnimationCurve SizeOverLife = AnimationCurve::Constant(1);
    AnimationCurve AlphaOverLife = AnimationCurve::EaseInOut(0.6f, 1, 1, 0);
};

} // namespace Engine
