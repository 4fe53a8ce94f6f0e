#pragma once

#include "framework/utils/SimpleButton.h"
#include "toolkit/scrolling/ScrollRectAnimator.h"
#include "tutorial/help/UIAlmanacChapter.h"

namespace Almanac {

/// Shows one of a list of pages, with two buttons that go round them.
class AlmanacPager : public Component {
public:
    static void Describe(TypeBuilder<AlmanacPager>& type);

    void SetupAlmanacTab(const Ref<AlmanacTab>& almanacTab);
    void SelectPreviousTab() { Turn(-1); }
    void SelectNextTab() { Turn(1); }

    Handle<HVUtils::SimpleButton> BackTab;
    Handle<HVUtils::SimpleButton> NextTab;
    Handle<Engine::Image> TutorialImage;
    Handle<Engine::Label> Label;
    Handle<Engine::Label> Description;

protected:
    void Awake() override;

    /// Shows the page that the two buttons have led to.
    virtual void SetupTabByButton(const Ref<AlmanacTab>& almanacTab) { SetupAlmanacTab(almanacTab); }

    List<Ref<AlmanacTab>> _tabs;

private:
    void Turn(int pages);

    Ref<AlmanacTab> _selectedTab;
};

/// The whole book, with its table of contents. That is built once, when the screen starts.
class UIAlmanac final : public AlmanacPager {
public:
    static void Describe(TypeBuilder<UIAlmanac>& type);

    /// Leaves the table of contents scrolled as it is.
    void SetupTabFromList(const Ref<AlmanacTab>& almanacTab) { Select(almanacTab); }

    Handle<ScrollRectAnimator> RectCentering;
    Handle<Almanac::AlmanacCollectionData> AlmanacCollectionData;
    Handle<Transform> Container;
    Handle<Almanac::UIAlmanacChapter> UIAlmanacChapter;
    /// A filler after the last chapter.
    Handle<GameObject> FakeChapter;

private:
    void Start() override;
    void SetupTabByButton(const Ref<AlmanacTab>& almanacTab) override;

    /// Shows a page, and marks and returns its button.
    Handle<UIAlmanacButton> Select(const Ref<AlmanacTab>& almanacTab);

    List<Handle<Almanac::UIAlmanacChapter>> _chapters;
};

/// The pages of the service's current chapter.
class UIAlmanacOverlay final : public AlmanacPager {
public:
    static void Describe(TypeBuilder<UIAlmanacOverlay>& type);

    void ShowChapter(const Handle<AlmanacData>& almanacData);

    Handle<AlmanacService> Service;

private:
    void OnEnable() override;
    void OnDisable() override;
    void SetupButtons();
};

} // namespace Almanac
