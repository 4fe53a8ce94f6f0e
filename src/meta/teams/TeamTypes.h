/*
 * Declares the function that enters the team nodes in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterTeamTypes(TypeRegistry& types);
