/*
 * Declares the hook that registers the profile types, with TypeRegistry only forward-declared.
 */
#pragma once

class TypeRegistry;

void RegisterProfileTypes(TypeRegistry& types);
