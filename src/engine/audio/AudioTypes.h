/*
 * Declares the function that makes audio types known to a registry.
 */
#pragma once

class TypeRegistry;

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types);

} // namespace Engine
