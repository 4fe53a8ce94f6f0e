#pragma once

#include "board/NodeBases.h"
#include "engine/render/Sprite.h"
#include "engine/text/Localization.h"
#include "toolkit/BaseCollectionData.h"

namespace Almanac {

/// One page of the help book. Pages are told apart by identity.
struct AlmanacTab {
    static void Describe(TypeBuilder<AlmanacTab>& type);

    Handle<Engine::Sprite> TutorialIcon;
    Engine::LocalizedString Label;
    Engine::LocalizedString Description;
};

/// One chapter.
class AlmanacData final : public Asset {
public:
    static void Describe(TypeBuilder<AlmanacData>& type);
    void Validate(DataCheck& check) override;

    Engine::LocalizedString Header;
    Handle<Engine::Sprite> Icon;
    List<Ref<AlmanacTab>> Tabs;
};

class AlmanacCollectionData final : public Data::BaseCollectionData<std::string, AlmanacData> {
public:
    void Validate(DataCheck& check) override;

private:
    std::string ItemCollectionKey(const AlmanacData& item) const override { return item.Name(); }
};

/// Holds the chapter that the one-chapter overlay shows.
class AlmanacService final : public Asset {
public:
    static void Describe(TypeBuilder<AlmanacService>& type);

    /// Chooses `DefaultTab` if nothing has been chosen yet.
    Handle<AlmanacData> Current();
    void Show(const Handle<AlmanacData>& almanac);

    Handle<AlmanacData> DefaultTab;
    Event<Handle<AlmanacData>> ChapterChanged;

private:
    Handle<AlmanacData> _current;
};

class ShowAlmanacChapterNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<ShowAlmanacChapterNode>& type);

    void OnPortActivated(const Board::Scope&, int, const Value&) override;

    Handle<AlmanacService> Service;
    Handle<AlmanacData> Chapter;
};

} // namespace Almanac
