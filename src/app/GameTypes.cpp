#include "app/GameTypes.h"

#include "framework/FrameworkTypes.h"

namespace App {

void RegisterGameTypes(TypeRegistry& types) {
    RegisterFrameworkTypes(types);
}

} // namespace App
