#pragma once

#include "engine/ui/ScrollView.h"

/// Centres the scroll view on its object on a point. An axis with nothing to scroll is left alone.
class ScrollRectAnimator final : public Component {
public:
    static void Describe(TypeBuilder<ScrollRectAnimator>& type);
    void Validate(DataCheck& check) override;

    void CenterTo(const Engine::RectTransform& target, bool immediately);
    void CenterOnItemImmediately(Vec3 worldPoint);
    /// Takes the place of an animation that is running.
    void CenterOnItem(Vec3 worldPoint);

    /// Towards the content's origin.
    void ScrollToTopLeftCorner();
    /// To the normalized position (0, 0), which in a vertical list is the bottom.
    void ScrollToTopLeftCornerInstant() { View().SetNormalizedPosition(Vec2(0)); }

    static Vec3 GetWorldSpaceRectCenterPosition(const Engine::RectTransform& rect) { return rect.WorldCenter(); }

    float AnimationTime = 0.25f;

private:
    /// Looked up at each use, because a receiver may call before this component has woken.
    Engine::ScrollView& View() const { return *GetComponent<Engine::ScrollView>(); }

    /// `from` is the normalized position at which the point was taken.
    Vec2 PositionCentredOn(Vec3 worldPoint, Vec2 from) const;
    Routine ScrollTo(Vec3 worldPoint);

    Handle<RoutineRunner> _scrollRoutine;
};
