/*
 * Destroys objects through their virtual TearDown, at once or after a delay; retiring ends the
 * lifetime before the store takes the memory.
 */
#include "engine/scene/Object.h"

#include "engine/scene/ObjectStore.h"
#include "engine/tasks/Task.h"

namespace {

// The handle is taken by value, because the coroutine outlives the caller's reference.
Task<> DestroyLater(Handle<Object> object, float delay) {
    co_await Delay(delay);
    Destroy(object);
}

} // namespace

std::string Object::ToString() const {
    return Name();
}

void Object::Retire() {
    if (!IsAlive())
        return;
    EndLifetime();
    ObjectStore::Instance().Retire(*this);
}

void Destroy(const Handle<Object>& object) {
    if (object)
        object->TearDown();
}

void Destroy(const Handle<Object>& object, float delay) {
    DestroyLater(object, delay);
}
