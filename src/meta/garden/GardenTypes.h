/*
 * Declares the function that adds the garden's types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterGardenTypes(TypeRegistry& types);
