#pragma once

#include "engine/ui/RectTransform.h"

/// An item of a long list whose `Root` is switched off while the item is out of view.
class ScrollContentItem final : public Component {
public:
    static void Describe(TypeBuilder<ScrollContentItem>& type);

    bool ActiveState() const { return _activeState; }
    void ShowRoot() { Root->SetActive(_activeState = true); }
    void HideRoot() { Root->SetActive(_activeState = false); }
    const Handle<Engine::RectTransform>& GetRectTransform() const { return RectTransform; }

    Handle<GameObject> Root;
    Handle<Engine::RectTransform> RectTransform;

private:
    bool _activeState = false;
};

/// Shows the items under `Content` that overlap `ContentRectRoot`, and hides them again when they have left it.
class UIScrollContentVisibility final : public Component {
public:
    static void Describe(TypeBuilder<UIScrollContentVisibility>& type);

    Handle<Transform> Content;
    Handle<Engine::RectTransform> ContentRectRoot;

private:
    void OnEnable() override { Rebuild(); }
    void OnDisable() override { _contentItems.clear(); }
    void Update() override;
    void Rebuild();

    List<Handle<ScrollContentItem>> _contentItems;
    int _childrenSeen = 0;
};
