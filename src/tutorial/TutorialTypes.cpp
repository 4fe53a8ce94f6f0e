/*
 * Adds the component, node and data types of the tutorial and the almanac to the registry that it
 * is given. A new type of either kind belongs in one of these calls.
 */
#include "tutorial/TutorialTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "tutorial/actions/TutorialCompilationData.h"
#include "tutorial/help/UIAlmanac.h"
#include "tutorial/overlays/TutorialTooltip.h"
#include "tutorial/overlays/UIHandOverlay.h"
#include "tutorial/overlays/UIHighlightOverlay.h"
#include "tutorial/steps/UITutorialOverlay.h"

// The using-directives stay inside the body, so the short names do not spread to the rest of this
// source.
void RegisterTutorialTypes(TypeRegistry& types) {
    using namespace Almanac;
    using namespace Tutorial;

    types.Add<TutorialStepData, TutorialStepCollectionData, TutorialCompilationData, UITutorialOverlay>();
    types.Add<TutorialTooltip, UIHighlightOverlay, UIHandOverlay, UIHand>();
    types.Add<AlmanacData, AlmanacCollectionData, AlmanacService, ShowAlmanacChapterNode>();
    types.Add<UIAlmanac, UIAlmanacOverlay, UIAlmanacChapter, UIAlmanacButton>();
}
