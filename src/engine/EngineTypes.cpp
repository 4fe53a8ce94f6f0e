#include "engine/EngineTypes.h"

#include "engine/assets/TypeRegistry.h"

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<GameObject, Transform>();
}
