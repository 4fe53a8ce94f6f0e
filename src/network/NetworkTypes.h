/*
 * Declares the function that registers the network component types.
 */
#pragma once

class TypeRegistry;

void RegisterNetworkTypes(TypeRegistry& types);
