#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tutorial/help/AlmanacData.h"

namespace Almanac {

/// The button of one page. Its object has a `SimpleButton` and an `Image`.
class UIAlmanacButton final : public Engine::UiComponent {
public:
    static void Describe(TypeBuilder<UIAlmanacButton>& type);

    void Init(const Ref<AlmanacTab>& almanacTab, const Handle<Engine::Sprite>& icon);
    void SetSelectedImage() { GetComponent<Engine::Image>()->SetSprite(SelectedButton); }
    void SetDeclineImage() { GetComponent<Engine::Image>()->SetSprite(DeclineButton); }

    Handle<Engine::Sprite> SelectedButton;
    Handle<Engine::Sprite> DeclineButton;
    Handle<Engine::Image> Icon;
    Handle<Engine::Label> Label;

    Event<Ref<AlmanacTab>> OnTabClick;

private:
    void Awake() override;
    void Click();

    Ref<AlmanacTab> _almanacTab;
};

/// A chapter in the table of contents: its heading, and below that a button for each page.
class UIAlmanacChapter final : public Component {
public:
    static void Describe(TypeBuilder<UIAlmanacChapter>& type);

    void Init(const AlmanacData& almanacData);

    /// Marks that page's button and no other, and returns it; empty for a page of another chapter.
    Handle<Almanac::UIAlmanacButton> SelectChapterTab(const Ref<AlmanacTab>& almanacTab);

    Handle<Engine::Image> Icon;
    Handle<Engine::Label> Label;
    Handle<Almanac::UIAlmanacButton> UIAlmanacButton;

    Event<Ref<AlmanacTab>> OnTabClick;

private:
    void OnTabSelected(const Ref<AlmanacTab>& almanacTab) { OnTabClick.Raise(almanacTab); }

    std::vector<std::pair<Ref<AlmanacTab>, Handle<Almanac::UIAlmanacButton>>> _tabsButton;
};

} // namespace Almanac
