/*
 * Declares the one call that registers the battle's types.
 */
#pragma once

/* Enough for a reference, so users of this header need not include the registry. */
class TypeRegistry;

void RegisterBattleTypes(TypeRegistry& types);
