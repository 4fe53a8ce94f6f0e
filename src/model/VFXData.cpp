/*
 * Lends particle systems from a pool and takes them back. PlayOnceUntilStop takes an instance,
 * hooks a VFXDataCallback to it and plays it; when the system stops, the callback releases the
 * instance, and the pool's release action deactivates it for the next use.
 */
#include "model/VFXData.h"

#include "engine/Core.h"
#include "engine/scene/Scene.h"

namespace Data {

using Instance = Handle<Engine::ParticleSystem>;

void VFXData::Describe(TypeBuilder<VFXData>& type) {
    type.Field("ParticleSystem", &VFXData::ParticleSystem).Required();
}

VFXData::VFXData()
    : _pool({
          .Create =
              [this] {
                  // ParticleSystem is read when the pool needs an instance, not in the
                  // constructor, when the field is not filled yet.
                  return InstantiateInactive(ParticleSystem->GetGameObject())->GetComponent<Engine::ParticleSystem>();
              },
          .OnRelease =
              [](const Instance& instance) {
                  instance->Stop();
                  instance->GetGameObject().SetActive(false);
              },
          .OnDestroy = [](const Instance& instance) { Destroy(instance->GetGameObject()); },
      }) {}

Instance VFXData::GetInstanceFromPool(Vec3 position, Quat rotation) {
    const Instance instance = _pool.Get();
    // Placed while inactive, so that it does not appear for a moment where it was last used.
    instance->GetTransform().SetPosition(position);
    instance->GetTransform().SetRotation(rotation);
    instance->GetGameObject().SetActive(true);
    return instance;
}

void VFXData::PlayOnceUntilStop(Vec3 position, Quat rotation) {
    const Instance instance = GetInstanceFromPool(position, rotation);
    Handle<VFXDataCallback> callback = instance->GetComponent<VFXDataCallback>();
    // A reused instance may still carry the component from an earlier play.
    if (!callback)
        callback = instance->GetGameObject().AddComponent<VFXDataCallback>();
    // Set before Play, so that the stop cannot come before there is a callback.
    callback->SetSingleFireCallback({this, [this, instance] { ReleaseInstanceToPool(instance); }});
    instance->Play();
}

void VFXData::Validate(DataCheck& check) {
    // The asset has to say None, because SetSingleFireCallback chooses the stop action on the
    // instances that need one.
    if (ParticleSystem->StopAction != Engine::ParticleStopAction::None)
        check.Error("Particle system {0} has invalid stopAction: {1}", ParticleSystem->Name(),
                    ParticleSystem->StopAction);
}

void VFXDataCallback::SetSingleFireCallback(Callback<> action) {
    _stopActionCallback = std::move(action);
    GetComponent<Engine::ParticleSystem>()->StopAction = Engine::ParticleStopAction::Callback;
}

} // namespace Data
