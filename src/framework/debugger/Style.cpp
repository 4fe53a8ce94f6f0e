/*
 * Chooses the overlay's sizes and font for the device, then builds the styles that its labels and
 * log lines are drawn with.
 */
#include "framework/debugger/Style.h"

namespace HVUtils::Debugger {
namespace {

Engine::GuiStyle CreateLabelStyle(Color background = Color::Clear) {
    return {.Background = background, .Padding = {5, 3, 5, 3}};
}

Engine::GuiStyle CreateLogLineStyle(Color background) {
    return {.Background = background, .Padding = {5, 5, 5, 8}, .WordWrap = true, .RichText = true};
}

} // namespace

void Style::Initialize(bool isMobile) {
    if (isMobile) {
        // Other devices keep the defaults from the header: 0, 200 and 20.
        LeftOffset = 100;
        HeaderColumn = 400;
        LineHeight = 40;
    }
    Engine::Gui::SetFont("Consolas", isMobile ? 22 : 14);

    HeaderStyle = CreateLabelStyle(HeaderColor);
    PropertyHeaderStyle = CreateLabelStyle(PropertyHeaderColor);
    SelectedHeaderStyle = CreateLabelStyle(SelectedHeaderColor);
    ContentStyle = CreateLabelStyle(ContentColor);
    LabelStyle = CreateLabelStyle();
    LogLineStyle = CreateLogLineStyle(LogLine1Bgr);
    LogLineStyleAlt = CreateLogLineStyle(LogLine2Bgr);
    // Set last, so the flag is true only once the styles above have been built.
    IsInitialized = true;
}

} // namespace HVUtils::Debugger
