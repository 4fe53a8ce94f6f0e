/*
 * Declares the hook that registers the pacing types, with TypeRegistry only forward-declared.
 */
#pragma once

class TypeRegistry;

void RegisterPacingTypes(TypeRegistry& types);
