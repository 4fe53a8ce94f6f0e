#pragma once

class TypeRegistry;

/// The fields, the hand, and the drags between them.
void RegisterFieldTypes(TypeRegistry& types);
