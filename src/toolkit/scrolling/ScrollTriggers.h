#pragma once

#include "board/ScopedController.h"
#include "board/nodes/Receivers.h"
#include "framework/tags/TagReference.h"
#include "toolkit/scrolling/ScrollRectAnimator.h"

// What sets a `ScrollRectAnimator` going. A target that is missing, or is no rectangle, is ignored.

class ScrollToSceneObjectController final
    : public Board::ElementController<Board::GameObjectReceiverNode, ScrollRectAnimator> {
    void OnSet(const Handle<GameObject>& target) override;
};

class ScrollToSceneObjectImmediatelyController final
    : public Board::ElementController<Board::GameObjectReceiverNode, ScrollRectAnimator> {
    void OnSet(const Handle<GameObject>& target) override;
};

/// Centres on the first active object that has the tag.
class ScrollToTagController final : public Board::ElementController<Board::ReceiverNode, ScrollRectAnimator> {
public:
    static void Describe(TypeBuilder<ScrollToTagController>& type);

    HVUtils::Tags::TagReference Tag;

private:
    void OnSet() override;
};

class ScrollToStartController final : public Board::ElementController<Board::ReceiverNode, ScrollRectAnimator> {
    void OnSet() override { Element().ScrollToTopLeftCornerInstant(); }
};

/// Centres on an item when the `SimpleButton` on this object is clicked.
class ScrollToItemOnClick final : public Component {
public:
    static void Describe(TypeBuilder<ScrollToItemOnClick>& type);

    Handle<ScrollRectAnimator> CenteringInScrollRect;
    Handle<Engine::RectTransform> Item;

private:
    void Awake() override;
    void OnClick();
};

/// Scrolls back to the content's origin a moment after each enabling.
class ScrollToStart final : public Component {
public:
    static void Describe(TypeBuilder<ScrollToStart>& type);

    float AfterSeconds = 0.2f;

private:
    void OnEnable() override;
    Routine ScrollLater();
};
