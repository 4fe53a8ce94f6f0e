#include "app/GameTypes.h"

namespace App {

void RegisterGameTypes([[maybe_unused]] TypeRegistry& types) {}

} // namespace App
