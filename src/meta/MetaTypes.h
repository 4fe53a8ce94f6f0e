/*
 * Declares the one call that registers all the areas' types.
 */
#pragma once

class TypeRegistry;

void RegisterMetaTypes(TypeRegistry& types);
