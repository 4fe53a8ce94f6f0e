#pragma once

class TypeRegistry;

namespace Engine {

/// Adds the types and importers of rendering, and has every run open the window and draw into it.
void RegisterRenderTypes(TypeRegistry& registry);

} // namespace Engine
