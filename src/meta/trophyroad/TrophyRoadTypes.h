/*
 * Lets a caller register the trophy road nodes without including their headers.
 */
#pragma once

class TypeRegistry;

void RegisterTrophyRoadTypes(TypeRegistry& types);
