#pragma once

#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"

namespace Engine {

class Graphic;

/// What happens once a system, and those below it, have stopped emitting and lost their last particle.
NAMED_ENUM(ParticleStopAction, None, Callback, Destroy);

/// With the stop action `Callback`, the components of the system's object hear of its end. The report comes in the
/// frame's animation phase, never from within `Stop`, and not at all once the object is inactive.
struct IParticleStopHandler {
    virtual ~IParticleStopHandler() = default;
    virtual void OnParticleSystemStopped() = 0;
};

/// Emits and draws particles, in the 3-D scene or under a canvas. Disabling it removes them.
class ParticleSystem final : public Renderer, public ParticleEmitter {
public:
    static void Describe(TypeBuilder<ParticleSystem>& type);

    /// Starts emitting, unless it is, here and in the systems below.
    void Play();

    /// Ends the emission here and in the systems below. The particles live on.
    void Stop();

    /// From `Play` until the last particle here and below is gone.
    bool IsPlaying() const { return _isPlaying; }

    int ParticleCount() const { return _particles.Count(); }

    void Submit(RenderQueue& queue) override;

    ParticleStopAction StopAction = ParticleStopAction::None;

private:
    friend class ParticleGraphic;

    struct Quad {
        Vec3 Center, HalfRight, HalfUp;
        ::Color Color;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void BeginEmission();
    void Advance();
    void Simulate(float seconds);
    void Emit(float seconds);
    void Add(int count);
    bool HasLife() const { return _isEmitting || !_particles.empty(); }

    /// In world space, lying in the plane of `right` and `up`.
    Quad QuadOf(const Particle& particle, Vec3 right, Vec3 up) const;
    Shading DefaultShading() const override { return _sprite ? Shading::Unlit : Shading::SoftDot; }

    bool _playOnEnable = true;
    bool _prewarm = false;
    std::optional<bool> _local;
    Handle<Sprite> _sprite;
    float _stretch = 0;
    bool _lying = false;

    /// Draws the particles when they are under a canvas.
    Handle<Graphic> _graphic;
    bool _isLocal = false;
    List<Handle<ParticleSystem>> _below;
    List<Particle> _particles;
    bool _isPlaying = false;
    bool _isEmitting = false;
    /// Seconds into the current cycle; negative during the delay.
    float _cycleTime = 0;
    bool _isBurstDue = false;
    bool _isPrewarmDue = false;
    /// The fraction of a particle that the rate has left over.
    float _owed = 0;
};

} // namespace Engine
