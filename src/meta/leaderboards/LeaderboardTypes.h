/*
 * Declares the function that adds the leaderboard's types to a registry.
 */
#pragma once

class TypeRegistry;

void RegisterLeaderboardTypes(TypeRegistry& types);
