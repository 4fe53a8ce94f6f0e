/*
 * Declares the function that enters the shop's nodes in a registry.
 */
#pragma once

class TypeRegistry;

void RegisterShopTypes(TypeRegistry& types);
