#include "toolkit/ToolkitTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "toolkit/widgets/ResizeToSafeArea.h"
#include "toolkit/widgets/UIButtonAnimator.h"

void RegisterToolkitTypes(TypeRegistry& types) {
    types.Add<ResizeToSafeArea, UIButtonAnimator>();
}
