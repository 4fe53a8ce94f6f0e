/*
 * Adds the battle's types to the registry that the caller passes in. The camera, field, unit, HUD
 * and match types come from functions of their own; the outline and preview types are added here
 * directly.
 */
#include "battle/BattleTypes.h"

#include "battle/camera/CameraTypes.h"
#include "battle/field/FieldTypes.h"
#include "battle/hud/HudTypes.h"
#include "battle/match/MatchTypes.h"
#include "battle/outline/DepthNormalBufferRender.h"
#include "battle/preview/RtCapture.h"
#include "battle/units/UnitTypes.h"
#include "engine/assets/TypeRegistry.h"

void RegisterBattleTypes(TypeRegistry& types) {
    RegisterCameraTypes(types);
    RegisterFieldTypes(types);
    RegisterUnitTypes(types);
    RegisterHudTypes(types);
    RegisterMatchTypes(types);

    using namespace Outline;
    types.Add<RenderGroup, PartOfRenderGroup, DepthNormalBufferRender, CameraEnableDepthNormal>();
    types.Add<UnitPreview::RtCaptureNode, UnitPreview::RtCaptureController>();
}
