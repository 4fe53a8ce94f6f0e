/*
 * Adds the engine's own component and asset types to a registry. The constructor of Runtime calls
 * it, so the input system is subscribed to RunStarting before Runtime::Start can raise that hook;
 * InputSystem::Start runs then, not during the registration.
 */
#include "engine/EngineTypes.h"

#include "engine/animation/Animator.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/InputSystem.h"
#include "engine/os/Notifications.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderTypes.h"
#include "engine/text/Localization.h"
#include "engine/ui/UiTypes.h"

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<GameObject, Transform>();
    Engine::RegisterRenderTypes(types);
    types.RunStarting.Subscribe(&Engine::InputSystem::Start);
    types.Add<Engine::AnimationClip, Engine::Animator, Engine::ParticleSystem>();
    types.Add<Engine::BoxCollider, Engine::SphereCollider, Engine::Rigidbody>();
    Engine::RegisterAudioTypes(types);
    types.Add<Engine::StringTable, Engine::NotificationManager>();
    Engine::RegisterUiTypes(types);
}
