#pragma once

class TypeRegistry;

namespace App {

/// Registers every layer above the engine.
void RegisterGameTypes(TypeRegistry& types);

} // namespace App
