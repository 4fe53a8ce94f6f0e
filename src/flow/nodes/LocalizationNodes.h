#pragma once

#include "board/NodeBases.h"
#include "engine/text/Localization.h"

namespace Nodes::inline Localization {

/// Publishes one text, globally, in the language in use.
class LocalizedStringNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<LocalizedStringNode>& type);

    void PostInitialize() override;

    Board::Output LocalizedValue;
    Engine::LocalizedString LocalizedString;

private:
    void OnTextChanged(const std::string& text) { LocalizedValue.ActivateGlobal(text); }
};

/// Publishes the text of the `LocalizedString` that it receives, per scope, in the language in use.
class LocalizeNode final : public Board::ValueNode<Engine::LocalizedString, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<LocalizeNode>& type);

    void OnPortDeactivated(const Board::Scope& scope, int port) override;

    Board::Output LocalizedValue;

private:
    /// Its subscription lapses with it.
    struct ScopedState : Trackable {
        Engine::LocalizedString Text;
    };

    void OnValue(const Board::Scope& scope, const Engine::LocalizedString& text) override;

    std::unordered_map<Board::Scope, ScopedState> _scopedStates;
};

/// Switches the game to one language, and is on globally while that is in use.
class SelectLocaleNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<SelectLocaleNode>& type);

    void PostInitialize() override;
    void OnPortActivated(const Board::Scope& scope, int port, const Value& arg) override;

    Board::Output IsSelected;
    /// As in "en".
    std::string Locale;

private:
    void OnLocaleChanged(const std::string& code) { IsSelected.SetActive(Board::Scope::Global, code == Locale); }
};

} // namespace Nodes::inline Localization
