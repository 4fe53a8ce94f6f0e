/*
 * Registers the components of the fields, the hand and the drags with the type registry.
 */
#include "battle/field/FieldTypes.h"

#include "battle/drag/SlotDragger.h"
#include "battle/drag/SpellDrags.h"
#include "battle/drag/UICardDraggerView.h"
#include "battle/drag/UIUnitItem.h"
#include "battle/drag/UnitDragReceivers.h"
#include "battle/field/BoardEffects.h"
#include "battle/field/BossUnitsPreview.h"
#include "battle/field/Field.h"
#include "battle/field/LineHighlightsManager.h"
#include "battle/field/SlotInteractionView.h"
#include "battle/field/SlotMarkings.h"
#include "battle/field/SlotSpellEffects.h"
#include "battle/field/SlotUnitContainer.h"
#include "battle/field/SpawnOnceOnEnable.h"
#include "battle/hand/BuildCollectionController.h"
#include "battle/hand/UnitViews.h"
#include "engine/assets/TypeRegistry.h"

void RegisterFieldTypes(TypeRegistry& types) {
    // `SlotUnitDragReceiver` is a slot view as well as a receiver. It gets its slot from a
    // `SlotBinder` on the same object, so it depends on a type registered further down.
    types.Add<UIUnitItem, UICardDraggerView, SlotDragger, SlotUnitDragReceiver, UICardsDragReceiver>();
    types.Add<UIUnitSpellDragger, SlotSpellDragReceiver, UILeaderSpellDragReceiver>();
    types.Add<BuildCollectionController, AllUnitViewsFromCardController, UnitBaseToObjectNameView>();
    types.Add<FieldArea, Field, SlotBinder, SlotUnitContainer, SlotInteractionView, SlotSpellEffects>();
    // `Selector` is registered beside `SlotSelectorView` because it is a component in its own
    // right, to which the view merely holds a handle.
    types.Add<SlotTilesView, SlotHighlightView, SlotSelectorView, Selector>();
    types.Add<LineHighlightsManager, BossUnitsPreview, SpawnOnceOnEnable, CallFromAnimation,
              PlayParticleSystemController>();
}
