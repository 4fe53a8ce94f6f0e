/*
 * Makes the toolkit's types known to the type registry in a single call, grouped by area. The
 * groups from several namespaces rely on using directives inside the function, so the order of the
 * statements matters to name lookup. A new type needs its header included above and a place in a
 * list where its name can be found.
 */
#include "toolkit/ToolkitTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "toolkit/analytics/AnalyticsNodes.h"
#include "toolkit/pointer/PressTriggers.h"
#include "toolkit/pointer/RotationControl.h"
#include "toolkit/resources/FlyAnimationResourceSpawnerController.h"
#include "toolkit/screens/ScreenNodes.h"
#include "toolkit/screens/UIScreenPresenter.h"
#include "toolkit/scrolling/ScrollTriggers.h"
#include "toolkit/scrolling/UIScrollContentVisibility.h"
#include "toolkit/widgets/ClearTrailOnEnable.h"
#include "toolkit/widgets/Labels.h"
#include "toolkit/widgets/NoticeQueueNode.h"
#include "toolkit/widgets/PunchControllers.h"
#include "toolkit/widgets/ResizeToSafeArea.h"
#include "toolkit/widgets/UIButtonAnimator.h"
#include "toolkit/widgets/UIButtonView.h"
#include "toolkit/widgets/UIFaderHighlight.h"
#include "toolkit/widgets/UIFollowSceneObject.h"
#include "toolkit/widgets/UISliderAnimation.h"

void RegisterToolkitTypes(TypeRegistry& types) {
    // This call and the next two stand before the using directives, so their names have to be
    // visible from the global scope.
    types.Add<ResizeToSafeArea, UIButtonAnimator, UIButtonView, UISliderAnimation, UIRandomTip, UITextFromVersion,
              UIFaderHighlight, UIFollowSceneObject, UIPunchAnimationController, ScalingController, ClearTrailOnEnable,
              NoticeQueueNode>();
    types.Add<ClickOnObject, LongButtonPressedEventTrigger, UISelectable, RotationControl>();
    types.Add<ScrollRectAnimator, ScrollToSceneObjectController, ScrollToSceneObjectImmediatelyController,
              ScrollToTagController, ScrollToStartController, ScrollToItemOnClick, ScrollToStart, ScrollContentItem,
              UIScrollContentVisibility>();

    using namespace ScreenManagement;
    // The directive above holds until the end of the function, not just for this list.
    types.Add<Screen, ScreenCollectionData, ScreenService, UIScreenPresenter, ShowScreenNode, ShowScreenByKeyNode,
              ShowScreenWhileNode, HideScreenNode, HideOverlayNode, ScreenIsActiveNode, ScreenIsVisibleNode,
              ScreenIsOnTopNode>();

    using namespace ResourceAnimation;
    types.Add<ResourceAnimationNode, FlyAnimationResourceSpawnerController>();

    using namespace Analytics;
    // Three directives are in force by now. A name declared in two of those namespaces would be
    // ambiguous here and would need its full name.
    types.Add<AnalyticsEvent, AnalyticsUserProperty, SendAnalyticsEventNode, SetUserPropertyNode,
              UISendAnalyticsEventOnClick>();
}
