/*
 * Rolls the starting state of a particle and moves it on step by step. Spawn draws place,
 * direction and ranges once; Age then changes only age, velocity, position and angle. SizeOf and
 * ColorOf derive the current look from the share of life spent, so the drawn size and tint stay as
 * they were.
 */
#include "engine/particles/ParticleEmitter.h"

#include "engine/assets/DataCodec.h"
#include "engine/scene/Random.h"

namespace Engine {

namespace {

float Signed() {
    return Random::Range(-1.0f, 1.0f);
}

/// A random unit vector at right angles to `axis`.
Vec3 RandomAcross(Vec3 axis, bool isFlat) {
    if (isFlat)
        return Vec3(axis.y, -axis.x, 0) * std::copysign(1.0f, Signed());
    const float angle = Random::Range(0.0f, 2 * Math::Pi);
    return Math::LookRotation(axis) * Vec3(std::cos(angle), std::sin(angle), 0);
}

} // namespace

float RandomRange::Draw() const {
    return Random::Range(Min, Max);
}

void RandomRange::ReadData(const DataNode& node, DataReader&) {
    Vec2 range{};
    ReadLiteral(range, node);
    *this = {range.x, range.y};
}

Particle ParticleEmitter::Spawn(bool isFlat) const {
    Vec3 axis = Math::Normalized(Direction);
    Vec3 place{}, across{};
    float tilt = Spread * Math::DegToRad;
    if (Shape == ParticleShape::Ring) {
        // On a canvas the ring faces the viewer, and its particles fly straight outwards.
        across = RandomAcross(isFlat ? Math::Forward : axis, false);
        // At a right angle the axis drops out of the velocity, so Spread has no effect here.
        tilt = isFlat ? Math::Pi / 2 : tilt;
        place = across;
    } else {
        across = RandomAcross(axis, isFlat);
        // Drawing the cosine evenly spreads directions evenly over the sphere's cap, where an even
        // angle would crowd them around the axis. A Spread of 60 draws from 0.5 to 1. In the
        // plane, the angle itself is even.
        tilt = isFlat ? Random::Range(0.0f, tilt) : std::acos(Random::Range(std::cos(tilt), 1.0f));
        place = Shape == ParticleShape::Box ? Vec3(Signed(), Signed(), Signed()) : Random::InsideUnitSphere();
    }

    // Places reach from -1 to 1, so halving makes Area the full extent: a width of 4 spans -2 to
    // 2.
    return {.Position = place * Area * Vec3(0.5f, 0.5f, isFlat ? 0 : 0.5f),
            .Velocity = (axis * std::cos(tilt) + across * std::sin(tilt)) * Speed.Draw(),
            .Size = Size.Draw(),
            .Angle = Angle.Draw(),
            .Spin = Spin.Draw(),
            .Life = Life.Draw(),
            .Tint = Colors.empty() ? Color::White : Colors[Random::Range(0, Colors.Count())]};
}

void ParticleEmitter::Age(Particle& particle, float seconds) const {
    particle.Age += seconds;
    particle.Velocity.y -= Gravity * particle.Scale * seconds;
    // The exponential makes drag independent of the step length: two half steps slow a particle by
    // the same factor as one whole step.
    particle.Velocity *= std::exp(-Drag * seconds);
    particle.Position += particle.Velocity * seconds;
    particle.Angle += particle.Spin * seconds;
}

float ParticleEmitter::SizeOf(const Particle& particle) const {
    return particle.Size * particle.Scale * SizeOverLife.Evaluate(particle.Age / particle.Life);
}

Color ParticleEmitter::ColorOf(const Particle& particle) const {
    return particle.Tint.WithAlpha(particle.Tint.a * AlphaOverLife.Evaluate(particle.Age / particle.Life));
}

} // namespace Engine
