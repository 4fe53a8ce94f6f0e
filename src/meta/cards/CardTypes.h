/*
 * Declares the call that registers the card area's types.
 */
#pragma once

class TypeRegistry;

void RegisterCardTypes(TypeRegistry& types);
