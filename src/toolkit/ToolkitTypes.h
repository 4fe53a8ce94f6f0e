/*
 * Declares the one call that registers the toolkit's types.
 */
#pragma once

class TypeRegistry;

void RegisterToolkitTypes(TypeRegistry& types);
