#pragma once

#include "engine/Core.h"
#include "engine/ui/ScrollView.h"

namespace HVUtils {

/// Scrolls the view on its scene object to the left and the bottom whenever it is shown.
class ResetScrollRectOnEnable final : public Component {
    void OnEnable() override { GetComponent<Engine::ScrollView>()->SetNormalizedPosition({0, 0}); }
};

} // namespace HVUtils
