#pragma once

#include "board/NodeBases.h"
#include "engine/tasks/Task.h"

// The preference getters read once, at start-up: what a setter stores reaches them in the next run.
namespace HVUtils::Board::inline Nodes::inline Velmor {

/// Opens a link, and then pulses `Opened`, or `Failed` when nothing on the device could open it.
class LinkNode : public ActionNode {
public:
    static void Describe(TypeBuilder<LinkNode>& type);

    Output Opened;
    Output Failed;

protected:
    Task<> Open(std::string link);
};

/// Opens the text that it receives as a link.
class OpenUrlNode final : public LinkNode {
public:
    static void Describe(TypeBuilder<OpenUrlNode>& type);

    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
};

/// Turns the output of the running platform on, globally, at start-up.
class PlatformNode final : public SourceNode {
public:
    static void Describe(TypeBuilder<PlatformNode>& type);

    void PostInitialize() override;

    Output Editor;
    Output Ios;
    Output Android;
    Output Desktop;
};

class PlayerPrefsBoolGetterNode final : public SourceNode {
public:
    static void Describe(TypeBuilder<PlayerPrefsBoolGetterNode>& type);

    void PostInitialize() override;

    Output Value;
    std::string Key;
    bool Default = false;
};

/// Stores whether its input is active.
class PlayerPrefsBoolSetterNode final : public Node {
public:
    static void Describe(TypeBuilder<PlayerPrefsBoolSetterNode>& type);

    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;
    void OnPortDeactivated(const Scope& scope, int port) override;

    std::string Key;
};

class PlayerPrefsStringGetterNode final : public SourceNode {
public:
    static void Describe(TypeBuilder<PlayerPrefsStringGetterNode>& type);

    void PostInitialize() override;

    Output Value;
    std::string Key;
};

/// Logs what it stores, so it is no place for a secret.
class PlayerPrefsStringSetterNode final : public ActionNode {
public:
    static void Describe(TypeBuilder<PlayerPrefsStringSetterNode>& type);

    void OnPortActivated(const Scope& scope, int port, const Value& arg) override;

    std::string Key;
};

} // namespace HVUtils::Board::inline Nodes::inline Velmor
