/*
 * Declares the one call that registers the challenge types.
 */
#pragma once

class TypeRegistry;

void RegisterChallengeTypes(TypeRegistry& types);
