/*
 * Defines the commands that a tutorial script can use and turns their text arguments into game
 * objects. InitActions registers the standard commands first, then adds or replaces them with the
 * tutorial's own. Each definition is a lambda that takes the script's arguments and returns an
 * action, looking up screens, nodes, texts and voice lines in this object's fields. A name that
 * cannot be found raises an ArgumentError, except that a missing voice line is tolerated. Many of
 * the lambdas capture this, so the definitions must not be used after the object is gone.
 */
#include "tutorial/actions/TutorialCompilationData.h"

#include "base/Quote.h"
#include "base/Strings.h"
#include "model/TypedNodes.h"
#include "tutorial/actions/GameActions.h"
#include "tutorial/actions/OverlayActions.h"
#include "tutorial/overlays/UIHighlightOverlay.h"
#include "tutorial/steps/UITutorialOverlay.h"

namespace Tutorial {

using Engine::RectTransform;
using HVUtils::SimpleButton;
using HVUtils::Scripting::TagArgument;
using HVUtils::Sounds::SoundAsset;
using ScreenManagement::Screen;

// Goes letter by letter: allowed ones are kept, separators become underscores, and the rest are
// dropped. Separators are not merged, so "A - b" gives "a___b".
std::string TutorialConventions::TooltipKeyToVoiceLineId(std::string_view tooltip) {
    constexpr std::string_view Allow = "abcdefghijklmnopqrstuvwxyz01234567890";
    constexpr std::string_view ReplaceWithUnderscore = " .-";
    std::string id;
    for (const char letter : Strings::ToLower(tooltip)) {
        if (Allow.find(letter) != Allow.npos)
            id += letter;
        else if (ReplaceWithUnderscore.find(letter) != ReplaceWithUnderscore.npos)
            id += '_';
    }
    return id;
}

namespace {

// The tag is checked now, but the overlay itself is looked up later through the selector, so it
// need not exist while the script is compiled.
template <class T>
Selector<T> SelectOverlay(const HVUtils::Tags::TagReference& tag, Pattern whenInvalid) {
    if (const auto entry = tag.Resolve())
        return HVUtils::Tags::TagTableLookup(entry).ToComponentSelector<T>();
    throw ArgumentError(Format(whenInvalid, tag));
}

Selector<RectTransform> Rectangles(const TagArgument& tag) {
    return tag->ToComponentSelector<RectTransform>();
}

} // namespace

void TutorialCompilationData::Describe(TypeBuilder<TutorialCompilationData>& type) {
    type.Base<BaseScriptCompilationData>();
    type.Field("TutorialOverlay", &TutorialCompilationData::TutorialOverlay);
    type.Field("HighlightOverlay", &TutorialCompilationData::HighlightOverlay);
    // The other fields are not marked as required; the two tags are checked in AddOverlayActions,
    // and ScreenService when a screen action is made.
    type.Field("LocalizationTable", &TutorialCompilationData::LocalizationTable).Required();
    type.Field("ScreenService", &TutorialCompilationData::ScreenService);
    type.Field("Screens", &TutorialCompilationData::Screens);
    type.Field("VoiceLines", &TutorialCompilationData::VoiceLines);
    type.Field("Nodes", &TutorialCompilationData::Nodes);
}

template <class Action>
void TutorialCompilationData::AddScreenAction(const std::string& actionName) {
    // The lookups run when a script uses the command, not at registration. A setup without screens
    // therefore still works for scripts that name none.
    AddActionDefinition(actionName, [this](std::string screenName) {
        const Handle<Screen> screen = GetScreenByNameOrRaise(screenName);
        if (!ScreenService)
            throw ArgumentError("ScreenService is unset");
        return MakeRef<Action>(ScreenService, screen);
    });
}

// Type and name must both fit: a node with the right name but another type is passed over. Among
// several that fit, the first in Nodes wins. The message is put straight before the name, so it
// has to end with a space.
template <class T>
Handle<T> TutorialCompilationData::GetNodeOrRaise(const std::string& name, std::string_view message) const {
    for (const Handle<Board::Node>& node : Nodes)
        if (const Handle<T> fitting = node.As<T>(); fitting && fitting->Name() == name)
            return fitting;
    throw ArgumentError(Format("{}{}", message, Excerpt(name)));
}

void TutorialCompilationData::InitActions() {
    // Must come first, because AddButtonActions removes definitions that the base class has added.
    BaseScriptCompilationData::InitActions();
    AddOverlayActions();
    AddButtonActions();
    AddActionDefinition("pause-game", [] { return MakeRef<PauseGameAction>(); });
    AddNodeActions();
}

void TutorialCompilationData::AddOverlayActions() {
    // Both tags are resolved before any overlay command is added, so an invalid one stops
    // InitActions here even if no script uses that overlay.
    const auto overlay = SelectOverlay<UITutorialOverlay>(TutorialOverlay, "TutorialOverlay tag is invalid {0}");
    const auto highlights = SelectOverlay<UIHighlightOverlay>(HighlightOverlay, "HighlightOverlay tag is invalid {0}");

    const auto hand = [overlay](TagArgument tag, float u, float v) {
        return MakeRef<ShowHandByTagAction>(overlay, Rectangles(tag), Vec2(u, v));
    };
    // The same name is registered twice with different parameters: a tag alone points at (0.8,
    // 0.3), and the form below takes the two fractions from the script.
    AddActionDefinition("hand", [hand](TagArgument tag) { return hand(tag, 0.8f, 0.3f); });
    AddActionDefinition("hand", hand);

    // The outer lambda runs at once and may capture by reference. The one it returns is stored
    // beyond this function, so it has to copy the selector and the roundness.
    const auto focus = [&](float roundness) {
        return
            [=](TagArgument tag) { return MakeRef<HighlightUiObjectAction>(highlights, Rectangles(tag), roundness); };
    };
    AddActionDefinition("focus", focus(0.1f));
    AddActionDefinition("focus-circle", focus(1));

    const auto tooltip = [&](bool canClose) {
        return [this, overlay, canClose](std::string key) {
            // An unknown key raises here, before the voice line is looked for.
            const Engine::LocalizedString text = GetTextOrRaise(key);
            const Handle<SoundAsset> voiceLine = GetVoiceLineForTooltip(key);
            // The tooltip is made even without a voice line. The warning is kept to tooltips that
            // cannot be closed.
            if (!voiceLine && !canClose)
                Log::Warning("Missing voice line for {}", Excerpt(key));
            return MakeRef<ShowTooltipAction>(overlay, text, voiceLine, canClose);
        };
    };
    AddActionDefinition("tooltip", tooltip(false));
    AddActionDefinition("tooltip-can-close", tooltip(true));

    AddActionDefinition("hand-anim", [overlay](TagArgument source, TagArgument target, float seconds) {
        return MakeRef<HandAnimationAction>(overlay, Rectangles(source), Rectangles(target), seconds);
    });
    // The table lists the screen actions between the overlay's and the one that marks a step done.
    AddScreenAction<WaitScreenAction>("wait-screen");
    AddScreenAction<ShowScreenAction>("show-screen");
    AddScreenAction<OnScreenAction>("on-screen");
    AddActionDefinition("mark-self", [overlay] { return MakeRef<MarkSelfCompletedAction>(overlay); });
}

/// The game's buttons are `SimpleButton`s, which the standard actions of these names do not see.
void TutorialCompilationData::AddButtonActions() {
    // A name can hold several definitions, as "hand" does, so the standard ones are taken out
    // first rather than left beside the new ones.
    for (const char* name : {"disable-button", "disable-buttons-except", "wait-button"})
        RemoveActionDefinition(name);
    AddActionDefinition("disable-button", [](TagArgument tag) {
        return MakeRef<DisableButtonControllerAction>(tag->ToComponentSelector<SimpleButton>());
    });
    AddActionDefinition("disable-buttons-except", [this](TagArgument tag) {
        return MakeRef<DisableButtonControllerAction>(AllTaggedExcept<SimpleButton>(tag));
    });
    AddActionDefinition("wait-button", [](TagArgument tag) {
        return MakeRef<WaitButtonControllerClickAction>(tag->ToComponentSelector<SimpleButton>());
    });
}

// Registers the commands tied to nodes. The node is found when the action is made, so a misspelt
// name is reported then and not while the step waits.
void TutorialCompilationData::AddNodeActions() {
    AddActionDefinition("wait-node", [this](std::string node) {
        return MakeRef<WaitReceiverNodeAction>(GetNodeOrRaise<Board::ReceiverNode>(node, "No receiver node named "));
    });
    AddActionDefinition("activate-node", [this](std::string node) {
        return MakeRef<ActivateSenderNodeAction>(GetNodeOrRaise<Board::SenderNode>(node, "No sender node named "));
    });
    AddActionDefinition("wait-card-node", [this](std::string node, std::string unitId) {
        using Card = Ref<CollectionUnitModel>;
        // Ids are compared as decimal text: for unit 7 the script must say "7", and "07" does not
        // match. An empty card never matches, and the test for it must stay before the access to
        // its id.
        return MakeRef<WaitValueReceiverNodeAction<Card>>(
            GetNodeOrRaise<::Nodes::CardReceiverNode>(node, "No node named "),
            [unitId](const Card& card) { return card && std::to_string(card->UnitId().value) == unitId; });
    });
    AddActionDefinition("wait-node-gt", [this](std::string node, float n) {
        // Strictly greater: with n = 2.5 a value of 3 passes and 2 does not, and with n = 3 a
        // value of 3 does not pass either.
        return MakeRef<WaitValueReceiverNodeAction<int>>(
            GetNodeOrRaise<Board::IntReceiverNode>(node, "No node named "),
            [n](const int& value) { return n < static_cast<float>(value); });
    });
}

// The id is in lower case and the search is case-sensitive, so asset names must be in lower case
// too: "Intro.Hello" finds "vo_intro_hello_01" but not "VO_Intro_Hello". As part of a name is
// enough, the order of VoiceLines decides between several matches.
Handle<SoundAsset> TutorialCompilationData::GetVoiceLineForTooltip(std::string_view tooltip) const {
    const std::string id = TutorialConventions::TooltipKeyToVoiceLineId(tooltip);
    for (const Handle<SoundAsset>& line : VoiceLines)
        if (line->Name().find(id) != std::string::npos)
            return line;
    return nullptr;
}

Handle<Screen> TutorialCompilationData::GetScreenByNameOrRaise(std::string_view screenName) const {
    std::string available;
    for (const Handle<Screen>& screen : Screens) {
        if (Strings::ToLower(screen->Name()) == Strings::ToLower(screenName))
            return screen;
        // Gathers the names passed so far. They are used only when no screen matches, and by then
        // the list is complete.
        available += Format("- {}\n", Excerpt(screen->Name()));
    }
    // With no screens at all the heading is left out along with the list.
    throw ArgumentError(Format("There is no screen {}{}{}", Quote(screenName),
                               available.empty() ? "" : "\n\nAvailable screens:\n", available));
}

Engine::LocalizedString TutorialCompilationData::GetTextOrRaise(const std::string& key) const {
    if (!LocalizationTable->Keys().Contains(key))
        throw ArgumentError(Format("There is no text {} in {}", Quote(key), LocalizationTable->Name()));
    return LocalizationTable->Entry(key);
}

} // namespace Tutorial
