/*
 * Declares the call that adds the service types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterServiceTypes(TypeRegistry& types);
