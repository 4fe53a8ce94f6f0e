/*
 * Declares the entry point that takes the type registry by reference.
 */
#pragma once

class TypeRegistry;

namespace HVUtils::Board {

void RegisterBoardTypes(TypeRegistry& types);

} // namespace HVUtils::Board
