#pragma once

#include "board/Node.h"
#include "engine/text/Localization.h"
#include "framework/sounds/SoundAsset.h"
#include "framework/tags/TagReference.h"
#include "script/compiler/BaseScriptCompilationData.h"
#include "toolkit/screens/ScreenService.h"

namespace Tutorial {

namespace TutorialConventions {

/// "Intro.Hello-World!" gives "intro_hello_world".
std::string TooltipKeyToVoiceLineId(std::string_view tooltip);

} // namespace TutorialConventions

/// The compiler of the tutorial's scripts: the standard actions and the tutorial's own, and all that they may name.
class TutorialCompilationData final : public HVUtils::Scripting::BaseScriptCompilationData {
public:
    static void Describe(TypeBuilder<TutorialCompilationData>& type);

    /// The first whose name contains the key's voice line id; empty when there is none.
    Handle<HVUtils::Sounds::SoundAsset> GetVoiceLineForTooltip(std::string_view tooltip) const;

    /// Whatever the case of the name.
    Handle<ScreenManagement::Screen> GetScreenByNameOrRaise(std::string_view screenName) const;

    HVUtils::Tags::TagReference TutorialOverlay;
    HVUtils::Tags::TagReference HighlightOverlay;
    Handle<Engine::StringTable> LocalizationTable;
    Handle<ScreenManagement::ScreenService> ScreenService;
    List<Handle<ScreenManagement::Screen>> Screens;
    List<Handle<HVUtils::Sounds::SoundAsset>> VoiceLines;
    List<Handle<Board::Node>> Nodes;

private:
    void InitActions() override;
    void AddOverlayActions();
    void AddButtonActions();
    void AddNodeActions();

    template <class Action>
    void AddScreenAction(const std::string& actionName);

    template <class T>
    Handle<T> GetNodeOrRaise(const std::string& name, std::string_view message) const;

    Engine::LocalizedString GetTextOrRaise(const std::string& key) const;
};

} // namespace Tutorial
