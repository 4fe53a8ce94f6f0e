/*
 * Switches the scenery by toggling instances that are built on first request and then looked up by
 * their arena data. Preloaded arenas go through the same lookup in Awake, so a later Setup finds
 * them ready.
 */
#include "battle/match/ArenaManager.h"

#include "engine/scene/Scene.h"

void ArenaManager::Describe(TypeBuilder<ArenaManager>& type) {
    type.Base<ReceiverController>();
    type.Field("ArenaCollectionData", &ArenaManager::ArenaCollectionData).Required();
}

void ArenaManager::Awake() {
    ArenaCollectionData->ForEach([this](const Handle<Data::ArenaData>& arena) {
        if (arena->Preload)
            GetOrCreateInstance(arena);
    });
}

void ArenaManager::Setup(Protocol::ArenaType type) {
    if (_activeArena && _activeArena->Matches(type))
        return;
    // Has to come before the new arena is stored, as it hides the instance that _activeInstance
    // still names.
    Clear();
    _activeArena = ArenaCollectionData->GetArenaDataForType(type);
    _activeInstance = GetOrCreateInstance(_activeArena);
    _activeInstance->SetActive(true);
}

void ArenaManager::Clear() {
    if (_activeInstance)
        _activeInstance->SetActive(false);
    _activeArena = nullptr;
    _activeInstance = nullptr;
}

Handle<GameObject> ArenaManager::GetOrCreateInstance(const Handle<Data::ArenaData>& arena) {
    if (const Handle<GameObject>* known = _instances.Find(arena))
        return *known;
    // Inactive, so that a preloaded arena stays hidden until Setup picks it.
    const Handle<GameObject> instance = InstantiateInactive(arena->Prefab);
    instance->GetTransform().SetPosition(Vec3(0));
    instance->GetTransform().SetRotation(Math::NoRotation);
    _instances.Add(arena, instance);
    return instance;
}
