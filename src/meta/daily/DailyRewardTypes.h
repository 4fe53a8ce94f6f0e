/*
 * Declares the call that registers the daily reward nodes.
 */
#pragma once

class TypeRegistry;

void RegisterDailyRewardTypes(TypeRegistry& types);
