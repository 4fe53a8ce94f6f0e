/*
 * Lets a caller register the model types without including their headers.
 */
#pragma once

class TypeRegistry;

void RegisterModelTypes(TypeRegistry& types);
