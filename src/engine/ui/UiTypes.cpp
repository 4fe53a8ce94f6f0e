/*
 * Hands the UI's component types to the type registry, in three groups: basic elements and
 * graphics, layout, and controls.
 */
#include "engine/ui/UiTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/LineLayout.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

namespace Engine {

// A new UI component has to be added to one of these lists to be registered here.
void RegisterUiTypes(TypeRegistry& registry) {
    registry.Add<RectTransform, Canvas, CanvasGroup, Mask, Image, RawImage, Label>();
    registry.Add<RowLayout, ColumnLayout, GridLayout, LayoutElement, ContentFitter>();
    registry.Add<Button, Toggle, Slider, TextInput, ScrollView, RecyclingList>();
}

} // namespace Engine
