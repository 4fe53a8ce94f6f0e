/*
 * Registers the HUD's component types with the type registry in two calls, first the slot panels,
 * bars and popups, then the spell buttons with their containers.
 */
#include "battle/hud/HudTypes.h"

#include "battle/hud/DamagePopups.h"
#include "battle/hud/LeaderSpells.h"
#include "battle/hud/UISlotView.h"
#include "battle/hud/UISlotsOverlay.h"
#include "battle/hud/UISpellContainer.h"
#include "battle/hud/UIUnitSpellView.h"
#include "battle/hud/UnitBars.h"
#include "engine/assets/TypeRegistry.h"

void RegisterHudTypes(TypeRegistry& types) {
    types.Add<UISlotsOverlay, UISlotView, UIUnitBar, UnitBar, UIDamagePopupOverlay, UIPopup>();
    types.Add<UISpellContainer, UIUnitSpellView, UILeaderSpellContainer, UILeaderSpellWithChargesView>();
}
