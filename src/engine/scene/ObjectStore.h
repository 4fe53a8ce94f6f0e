#pragma once

#include "base/Event.h"
#include "base/FunctionRef.h"
#include "engine/scene/Object.h"

#include <memory>
#include <unordered_map>
#include <vector>

/// Owns the memory of every `Object` of the run.
class ObjectStore {
public:
    static ObjectStore& Instance();

    template <class T>
    T& Adopt(std::unique_ptr<T> object, const TypeInfo& type) {
        T& adopted = *object;
        Add(std::move(object), type);
        return adopted;
    }

    void Retire(Object& object);

    /// Frees the objects destroyed since the last call.
    void FreeRetired();

    /// Destroys what still lives, the youngest first, and frees it.
    void DestroyAll();

    int LiveCount() const { return static_cast<int>(_living.size()); }

    /// Visits what lives, in no particular order. The visit must not create or destroy objects.
    void ForEachLiving(FunctionRef<void(const Object&)> visit) const;

private:
    void Add(std::unique_ptr<Object> object, const TypeInfo& type);

    std::unordered_map<int, std::unique_ptr<Object>> _living;
    std::vector<std::unique_ptr<Object>> _retired;
};
