/*
 * Ages, emits and removes particles in the animation phase and turns them into quads for drawing.
 * Playing only sets flags in BeginEmission; Advance acts on them through Simulate and decides when
 * the effect, with the systems below it, has ended. Quads come from QuadOf and reach the screen
 * through Submit or, under a canvas, through the graphic. Awake settles whether particles live in
 * the object's space or the world's, and both Add and QuadOf depend on that choice.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/Core.h"
#include "engine/particles/ParticleGraphic.h"
#include "engine/render/Material.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/Sprite.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Notify.h"

namespace Engine {

namespace {

// Bounds the live particles of one system, as well as the burst and the rate that can be set.
constexpr int MaxParticles = 1000;
constexpr int PrewarmSteps = 60;

void DescribeEmitter(TypeBuilder<ParticleSystem>& type) {
    type.Field("Burst", &ParticleEmitter::Burst).AtMost(MaxParticles);
    type.Field("Rate", &ParticleEmitter::Rate).AtMost(MaxParticles);
    type.Field("Duration", &ParticleEmitter::Duration);
    type.Field("Loop", &ParticleEmitter::Loop);
    type.Field("Delay", &ParticleEmitter::Delay);
    type.Field("Shape", &ParticleEmitter::Shape);
    type.Field("Area", &ParticleEmitter::Area);
    type.Field("Direction", &ParticleEmitter::Direction);
    type.Field("Spread", &ParticleEmitter::Spread);
    type.Field("Life", &ParticleEmitter::Life);
    type.Field("Speed", &ParticleEmitter::Speed);
    type.Field("Size", &ParticleEmitter::Size);
    type.Field("Angle", &ParticleEmitter::Angle);
    type.Field("Spin", &ParticleEmitter::Spin);
    type.Field("Colors", &ParticleEmitter::Colors);
    type.Field("Gravity", &ParticleEmitter::Gravity);
    type.Field("Drag", &ParticleEmitter::Drag);
    type.Field("SizeOverLife", &ParticleEmitter::SizeOverLife);
    type.Field("AlphaOverLife", &ParticleEmitter::AlphaOverLife);
}

} // namespace

void ParticleSystem::Describe(TypeBuilder<ParticleSystem>& type) {
    type.Base<Renderer>();
    DescribeEmitter(type);
    type.Field("PlayOnEnable", &ParticleSystem::_playOnEnable);
    type.Field("Prewarm", &ParticleSystem::_prewarm);
    type.Field("Local", &ParticleSystem::_local);
    type.Field("Sprite", &ParticleSystem::_sprite);
    type.Field("Stretch", &ParticleSystem::_stretch);
    type.Field("Lying", &ParticleSystem::_lying);
    type.Field("StopAction", &ParticleSystem::StopAction);
    type.Method("Play", &ParticleSystem::Play);
    type.Method("Stop", &ParticleSystem::Stop);
    // Its neighbours play or stop it as they are enabled.
    type.WakeOrder(-1);
}

void ParticleSystem::Awake() {
    _below = GetComponentsInChildren<ParticleSystem>(true);
    // Takes out the systems on this very object, this one among them, so that only those on
    // objects beneath are left.
    _below.RemoveAll([this](const auto& system) { return &system->GetGameObject() == &GetGameObject(); });
    if (RectTransform::From(GetTransform()))
        _graphic = ParticleGraphic::Of(GetGameObject());
    // Without an explicit setting, particles follow the object under a canvas and stay in the
    // world elsewhere. The graphic must therefore be settled first.
    _isLocal = _local.value_or(_graphic.IsAssigned());
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    FrameLoop::On(Phase::Animation).Subscribe({this, &ParticleSystem::Advance});
    if (_playOnEnable)
        BeginEmission();
}

void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    FrameLoop::On(Phase::Animation).Unsubscribe({this, &ParticleSystem::Advance});
    // The end is not reported here: with the flags down and Advance unsubscribed, the stop action
    // does not run.
    _particles.clear();
    _isPlaying = _isEmitting = false;
    if (_graphic)
        _graphic->MarkMeshDirty();
}

void ParticleSystem::Play() {
    BeginEmission();
    for (const Handle<ParticleSystem>& system : _below)
        if (system)
            system->BeginEmission();
}

void ParticleSystem::Stop() {
    _isEmitting = false;
    for (const Handle<ParticleSystem>& system : _below)
        if (system)
            system->_isEmitting = false;
}

void ParticleSystem::BeginEmission() {
    // A system that has stopped emitting but still has live particles may start again; the old
    // ones stay among the new.
    if (_isEmitting || !IsActiveAndEnabled())
        return;
    // Nothing is born before the animation phase, by when the caller has put the object in its place.
    _isPlaying = _isEmitting = _isBurstDue = true;
    _isPrewarmDue = _prewarm;
    // Counts up from minus the delay, so emission starts once the time reaches zero.
    _cycleTime = -Delay;
    _owed = 0;
}

void ParticleSystem::Advance() {
    if (!_isPlaying)
        return;
    // Runs one longest lifetime ahead in equal steps, once for each start. With a Life.Max of 3 a
    // step is 0.05 seconds. The delay is counted in, so a delay of 1 leaves 2 seconds of emission.
    if (std::exchange(_isPrewarmDue, false))
        for (int step = 0; step < PrewarmSteps; ++step)
            Simulate(Life.Max / PrewarmSteps);
    Simulate(Time::Delta());
    if (_graphic)
        _graphic->MarkMeshDirty();

    // A system whose own particles are gone keeps playing while one below still emits or has
    // particles.
    if (HasLife() || std::ranges::any_of(_below, [](const auto& system) { return system && system->HasLife(); }))
        return;
    // Cleared before the action, so that a handler may call Play at once and the new start is not
    // undone.
    _isPlaying = false;
    if (StopAction == ParticleStopAction::Callback)
        Notify(GetGameObject(), &IParticleStopHandler::OnParticleSystemStopped);
    else if (StopAction == ParticleStopAction::Destroy)
        Destroy(GetGameObject());
}

void ParticleSystem::Simulate(float seconds) {
    // Ageing comes before emission, so a new particle is not moved in the step that creates it.
    // The removal comes last, so the dead are neither drawn nor counted as life.
    for (Particle& particle : _particles)
        Age(particle, seconds);
    if (_isEmitting)
        Emit(seconds);
    _particles.RemoveAll([](const Particle& particle) { return particle.Age >= particle.Life; });
}

void ParticleSystem::Emit(float seconds) {
    _cycleTime += seconds;
    if (_cycleTime < 0)
        return;
    // In the step that ends the delay only the part after zero counts: going from -0.03 to 0.02
    // yields 0.02 seconds. At a rate of 50, a full step of 0.05 owes 2.5 particles; 2 are added
    // and 0.5 is carried over.
    _owed += Rate * std::min(seconds, _cycleTime);
    const int due = Math::FloorToInt(_owed);
    _owed -= static_cast<float>(due);
    Add(due + (std::exchange(_isBurstDue, false) ? Burst : 0));

    if (Loop && _cycleTime >= Duration) {
        // Keeps the time beyond the cycle's end, so that cycles do not drift. The new cycle's
        // burst comes with the next step.
        _cycleTime -= Duration;
        _isBurstDue = true;
    } else if (!Loop && (Rate <= 0 || _cycleTime >= Duration)) {
        // Without a rate there is nothing to wait for once the burst is out, whatever the
        // duration.
        _isEmitting = false;
    }
}

void ParticleSystem::Add(int count) {
    const Transform& transform = GetTransform();
    // Particles beyond the limit are dropped, not put off, since `_owed` has already been reduced.
    for (int i = 0; i < count && _particles.Count() < MaxParticles; ++i) {
        Particle& particle = _particles.emplace_back(Spawn(_graphic.IsAssigned()));
        if (_isLocal)
            continue;
        // A particle in world space takes on the object's place, rotation and scale at birth;
        // later changes to the object do not reach it.
        particle.Scale = std::abs(transform.WorldScale().x);
        particle.Position = transform.TransformPoint(particle.Position);
        particle.Velocity = transform.Rotation() * particle.Velocity * particle.Scale;
    }
}

ParticleSystem::Quad ParticleSystem::QuadOf(const Particle& particle, Vec3 right, Vec3 up) const {
    const Mat4 toWorld = _isLocal ? GetTransform().LocalToWorld() : Mat4(1);
    // The zero as fourth component keeps the translation out of a direction.
    const Vec3 velocity = toWorld * Vec4(particle.Velocity, 0);
    Vec2 half(SizeOf(particle) * glm::length(toWorld[0]) / 2);
    if (_sprite)
        half.y *= _sprite->Size().y / _sprite->Size().x;

    float angle = particle.Angle * Math::DegToRad;
    // Stretching replaces the particle's own angle by its direction of travel as seen in the
    // plane. Moving along `right` gives -90 degrees, which turns the quad's up axis onto `right`.
    // A speed of 4 with a stretch of 0.5 adds 1 to the half height, so 2 to the length.
    if (_stretch > 0) {
        const Vec2 seen(glm::dot(velocity, right), glm::dot(velocity, up));
        angle = std::atan2(-seen.x, seen.y);
        half.y += glm::length(seen) * _stretch / 2;
    }
    const float cos = std::cos(angle), sin = std::sin(angle);
    return {toWorld * Vec4(particle.Position, 1), (right * cos + up * sin) * half.x, (up * cos - right * sin) * half.y,
            ColorOf(particle) * Color};
}

void ParticleSystem::Submit(RenderQueue& queue) {
    if (_graphic || _particles.empty())
        return;
    const Transform& transform = GetTransform();
    const AtlasRegion region = _sprite
                                   ? queue.RegionOf(*_sprite, transform.Position(), Size.Max * transform.WorldScale().x)
                                   : AtlasRegion{nullptr, WholeTexture};
    const Look look{FirstMaterial() ? FirstMaterial() : &Material::Builtin(DefaultShading()), region.Page.Get()};
    // Lying quads spread in the world's horizontal plane; the others face the view.
    const Vec3 right = _lying ? Math::Right : queue.View.Right;
    const Vec3 up = _lying ? Math::Forward : queue.View.Up;
    for (const Particle& particle : _particles) {
        const Quad quad = QuadOf(particle, right, up);
        queue.AddQuad(quad.Center, quad.HalfRight, quad.HalfUp, region.Uv, quad.Color, look);
    }
}

} // namespace Engine
