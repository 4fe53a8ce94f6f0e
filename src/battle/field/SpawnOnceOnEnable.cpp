/*
 * Waits until the object has stayed enabled for the set number of frames, then records the spawn
 * in a preferences key and creates the template under itself. OnEnable reads that key before it
 * starts the wait; OnDisable ends the wait and destroys the instance.
 */
#include "battle/field/SpawnOnceOnEnable.h"

#include "engine/os/Preferences.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Waits.h"
#include "framework/debugger/Debugger.h"

namespace Debugger = HVUtils::Debugger;

void SpawnOnceOnEnable::Describe(TypeBuilder<SpawnOnceOnEnable>& type) {
    type.Field("Template", &SpawnOnceOnEnable::Template).Required();
    type.Field("ActiveForAtLeastNFrames", &SpawnOnceOnEnable::ActiveForAtLeastNFrames);
    type.Field("PlayerPrefsKey", &SpawnOnceOnEnable::PlayerPrefsKey).Required();
}

void SpawnOnceOnEnable::Awake() {
    Debugger::Display(DebuggerPath("Set"), Callback<>(this, &SpawnOnceOnEnable::SetFlag));
    Debugger::Display(DebuggerPath("Reset"), Callback<>(this, &SpawnOnceOnEnable::ResetFlag));
}

void SpawnOnceOnEnable::OnEnable() {
    const bool hasSpawned = Engine::Preferences::HasKey(FlagKey());
    Debugger::Display(DebuggerPath("Is Active"), Format("{0}", hasSpawned));
    if (!hasSpawned)
        _routine = StartRoutine(SpawnAfter(ActiveForAtLeastNFrames));
}

void SpawnOnceOnEnable::OnDisable() {
    StopRoutine(_routine);
    Destroy(_instance);
}

Routine SpawnOnceOnEnable::SpawnAfter(int frames) {
    for (; frames > 0; --frames)
        co_await NextFrame();
    // Set only after the wait: an object disabled during it leaves no flag, and counts from the
    // start when next enabled.
    SetFlag();
    _instance = Instantiate(Template, GetTransform(), Pose{GetTransform().Position()});
}

void SpawnOnceOnEnable::SetFlag() {
    Engine::Preferences::SetInt(FlagKey(), 1);
}

// Has no effect until the next OnEnable, where the flag is read again.
void SpawnOnceOnEnable::ResetFlag() {
    Engine::Preferences::DeleteKey(FlagKey());
}
