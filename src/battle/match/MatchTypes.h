/*
 * Declares the one call that registers the match's types.
 */
#pragma once

class TypeRegistry;

void RegisterMatchTypes(TypeRegistry& types);
