#pragma once

#include "base/Callback.h"
#include "engine/assets/Asset.h"
#include "engine/particles/ParticleSystem.h"
#include "toolkit/pools/Pools.h"

namespace Data {

/// A particle effect and the pool of its instances.
class VFXData final : public Asset {
public:
    static void Describe(TypeBuilder<VFXData>& type);

    VFXData();

    /// Placed and active. The caller plays it, and gives it back.
    Handle<Engine::ParticleSystem> GetInstanceFromPool(Vec3 position, Quat rotation);
    void ReleaseInstanceToPool(const Handle<Engine::ParticleSystem>& instance) { _pool.Release(instance); }

    /// The instance returns to the pool by itself.
    void PlayOnceUntilStop(Vec3 position, Quat rotation = Math::NoRotation);

    void Validate(DataCheck& check) override;

    Handle<Engine::ParticleSystem> ParticleSystem;

private:
    void OnDestroy() override { _pool.Clear(); }

    PoolOfDestroyableObjects<Engine::ParticleSystem> _pool;
};

/// Calls back once, when the particle system on its object has stopped.
class VFXDataCallback final : public Component, public Engine::IParticleStopHandler {
public:
    void SetSingleFireCallback(Callback<> action);
    void OnParticleSystemStopped() override { std::exchange(_stopActionCallback, {})(); }

private:
    Callback<> _stopActionCallback;
};

} // namespace Data
