#pragma once

#include "engine/render/Gui.h"

namespace HVUtils::Debugger {

/// The overlay's look, in the GUI's units.
struct Style {
    /// Builds the label styles. A phone gets lines that a finger can hit.
    void Initialize(bool isMobile);

    const Color ContentColor{0.1f, 0.1f, 0.1f, 0.9f};
    const Color HeaderColor{0.1f, 0.1f, 0.1f, 0.9f};
    const Color LogLine1Bgr{0.1f, 0.1f, 0.1f, 0.9f};
    const Color LogLine2Bgr{0.15f, 0.15f, 0.15f, 0.9f};
    const Color PropertyHeaderColor{0.1f, 0.1f, 0.3f, 0.9f};
    const Color SelectedHeaderColor{0.4f, 0, 0, 0.9f};

    /// The indentation of each level.
    const float Padding = 10;
    /// Where the headers end and the widgets begin.
    float HeaderColumn = 200;
    float LineHeight = 20;
    float LeftOffset = 0;

    bool IsInitialized = false;
    Engine::GuiStyle HeaderStyle;
    Engine::GuiStyle PropertyHeaderStyle;
    Engine::GuiStyle SelectedHeaderStyle;
    Engine::GuiStyle ContentStyle;
    Engine::GuiStyle LabelStyle;
    Engine::GuiStyle LogLineStyle;
    Engine::GuiStyle LogLineStyleAlt;
};

} // namespace HVUtils::Debugger
