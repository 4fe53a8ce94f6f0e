/*
 * Declares the single call that registers the reward types.
 */
#pragma once

class TypeRegistry;

void RegisterRewardTypes(TypeRegistry& types);
