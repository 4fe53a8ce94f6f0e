/*
 * Scrolls a view until a given world point lies in the middle of its viewport, at once or over
 * AnimationTime. The public methods reduce their target to a world point, and PositionCentredOn
 * turns that into a normalized position. The animated way runs as a routine, which recomputes its
 * goal each frame.
 */
#include "toolkit/scrolling/ScrollRectAnimator.h"

#include "board/ScopedController.h"
#include "engine/tasks/Routine.h"

void ScrollRectAnimator::Describe(TypeBuilder<ScrollRectAnimator>& type) {
    type.Field("AnimationTime", &ScrollRectAnimator::AnimationTime);
}

void ScrollRectAnimator::Validate(DataCheck& check) {
    Board::CheckHasComponent<Engine::ScrollView>(check, *this);
}

void ScrollRectAnimator::CenterTo(const Engine::RectTransform& target, bool immediately) {
    Log::Info("[{0}] Set target {1}", Type().Name, target);
    View().Viewport().UpdateLayout(); // The target may have joined the list in this very frame.
    const Vec3 centre = GetWorldSpaceRectCenterPosition(target);
    immediately ? CenterOnItemImmediately(centre) : CenterOnItem(centre);
}

void ScrollRectAnimator::CenterOnItemImmediately(Vec3 worldPoint) {
    View().SetNormalizedPosition(PositionCentredOn(worldPoint, View().NormalizedPosition()));
}

void ScrollRectAnimator::CenterOnItem(Vec3 worldPoint) {
    // Two routines running together would both write the position every frame.
    StopRoutine(_scrollRoutine);
    _scrollRoutine = StartRoutine(ScrollTo(worldPoint));
}

void ScrollRectAnimator::ScrollToTopLeftCorner() {
    CenterOnItem(View().Content().Position());
}

// With content 600 high in a viewport of 200, 400 can be scrolled. A point 100 beyond the centre
// gives offCentre -100, so 0.5 becomes 0.5 + 100 / 400 = 0.75. A point 300 beyond would give 1.25,
// which is clamped to 1.
Vec2 ScrollRectAnimator::PositionCentredOn(Vec3 worldPoint, Vec2 from) const {
    const Engine::ScrollView& view = View();
    const Rect viewport = view.Viewport().LocalRect();
    const Vec2 offCentre = viewport.Center() - Vec2(view.Viewport().InverseTransformPoint(worldPoint));
    const Vec2 scrollable = view.Content().Size() - viewport.Size;

    Vec2 position = from;
    for (int axis = 0; axis < 2; ++axis)
        if (scrollable[axis] > 0)
            position[axis] = Math::Clamp01(position[axis] - offCentre[axis] / scrollable[axis]);
    return position;
}

Routine ScrollRectAnimator::ScrollTo(Vec3 worldPoint) {
    const Vec2 start = View().NormalizedPosition();
    for (float elapsed = 0; elapsed < AnimationTime; elapsed += Time::Delta()) {
        // Measured from start, not from the current position: the world point was taken before the
        // content moved, so the distance already covered would be counted twice.
        const Vec2 target = PositionCentredOn(worldPoint, start); // The content may still be growing.
        View().SetNormalizedPosition(Math::Lerp(start, target, Math::SmoothStep(0, 1, elapsed / AnimationTime)));
        co_await NextFrame();
    }
    // The loop ends short of the full time, so this step lands on the goal. With an AnimationTime
    // of 0 the loop is skipped and this is the whole move.
    View().SetNormalizedPosition(PositionCentredOn(worldPoint, start));
}
