/*
 * Keeps living objects in a map by instance id and moves them to a list when they retire, so that
 * their memory lasts until FreeRetired runs.
 */
#include "engine/scene/ObjectStore.h"

#include "base/PerRun.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Coroutine.h"

ObjectStore& ObjectStore::Instance() {
    return PerRun<ObjectStore>();
}

void ObjectStore::Add(std::unique_ptr<Object> object, const TypeInfo& type) {
    object->_type = &type;
    const int id = object->InstanceId();
    _living.emplace(id, std::move(object));
}

void ObjectStore::Retire(Object& object) {
    if (auto entry = _living.extract(object.InstanceId()))
        _retired.push_back(std::move(entry.mapped()));
}

void ObjectStore::FreeRetired() {
    // Both a task's locals and an object's destructor may destroy further objects.
    while (!_retired.empty()) {
        // Swapped out first, so that objects retired while this batch is freed land in a fresh
        // list for the next round.
        const auto batch = std::exchange(_retired, {});
        Coroutine::AbandonOrphans();
    }
}

void ObjectStore::DestroyAll() {
    while (!_living.empty()) {
        // Components go with their objects. Handles are used because destroying a parent also ends
        // its children, whose handles are then ignored.
        std::vector<Handle<Object>> objects;
        for (const auto& [id, object] : _living)
            if (!dynamic_cast<Component*>(object.get()))
                objects.emplace_back(*object);
        std::ranges::sort(objects, {}, &Handle<Object>::Id);
        for (const Handle<Object>& object : objects)
            Destroy(object);
        FreeRetired();
    }
}

void ObjectStore::ForEachLiving(FunctionRef<void(const Object&)> visit) const {
    for (const auto& [id, object] : _living)
        visit(*object);
}
