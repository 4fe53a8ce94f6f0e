/*
 * Declares the camera's registration function, for which a forward-declared registry is enough.
 */
#pragma once

class TypeRegistry;

void RegisterCameraTypes(TypeRegistry& types);
