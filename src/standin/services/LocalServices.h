#pragma once

class TypeRegistry;

namespace Standin {

/// Installs a local version of every outside service. Whatever is installed afterwards takes its place.
void RegisterLocalServices(TypeRegistry& types);

} // namespace Standin
