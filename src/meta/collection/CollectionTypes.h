/*
 * Declares the one call that registers the collection's types.
 */
#pragma once

class TypeRegistry;

void RegisterCollectionTypes(TypeRegistry& types);
