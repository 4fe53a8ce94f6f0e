/*
 * Declares the function that registers the UI types with the global `TypeRegistry`.
 */
#pragma once

class TypeRegistry;

namespace Engine {

void RegisterUiTypes(TypeRegistry& registry);

} // namespace Engine
