#pragma once

#include "board/NodeBases.h"
#include "toolkit/screens/ScreenService.h"

namespace ScreenManagement::inline Nodes {

/// A node that is about one screen.
template <class TNode>
class BaseScreenNode : public TNode {
public:
    static void Describe(TypeBuilder<BaseScreenNode>& type) {
        type.Field("ScreenService", &BaseScreenNode::ScreenService).Required();
        type.Field("Screen", &BaseScreenNode::Screen).Required();
    }

    Handle<ScreenManagement::ScreenService> ScreenService;
    Handle<ScreenManagement::Screen> Screen;
};

class ShowScreenNode final : public BaseScreenNode<Board::ActionNode> {
public:
    void OnPortActivated(const Board::Scope&, int, const Value&) override { ScreenService->Show(Screen); }
};

class HideScreenNode final : public BaseScreenNode<Board::ActionNode> {
public:
    void OnPortActivated(const Board::Scope&, int, const Value&) override { ScreenService->Hide(Screen); }
};

/// Not for a base screen, which cannot be hidden.
class ShowScreenWhileNode final : public BaseScreenNode<Board::Node> {
public:
    void OnPortActivated(const Board::Scope&, int, const Value&) override { ScreenService->Show(Screen); }
    void OnPortDeactivated(const Board::Scope&, int) override { ScreenService->Hide(Screen); }
};

class HideOverlayNode final : public Board::ActionNode {
public:
    static void Describe(TypeBuilder<HideOverlayNode>& type);

    void OnPortActivated(const Board::Scope&, int, const Value&) override { ScreenService->HideOverlay(); }

    Handle<ScreenManagement::ScreenService> ScreenService;
};

/// Shows the first screen whose key is the text that it receives, ignoring case.
class ShowScreenByKeyNode final : public Board::ValueNode<std::string, Board::Mismatch::Ignore> {
public:
    struct Entry {
        static void Describe(TypeBuilder<Entry>& type);

        std::string Key;
        Handle<ScreenManagement::Screen> Screen;
    };

    static void Describe(TypeBuilder<ShowScreenByKeyNode>& type);

    Handle<ScreenManagement::ScreenService> ScreenService;
    List<Entry> Entries;
    /// Pulsed with a key that no entry has, after a warning that names it.
    Board::Output Unknown;

private:
    void OnValue(const Board::Scope& scope, const std::string& key) override;
};

/// Follows the service's events from the second pass of the start-up.
class BaseScreenStatusNode : public BaseScreenNode<Board::SourceNode> {
public:
    static void Describe(TypeBuilder<BaseScreenStatusNode>& type);

    void PostInitialize() override;

    Board::Output ScreenIsActive;

protected:
    virtual void OnScreenShow(const Handle<IScreen>& screen) = 0;
    virtual void OnScreenHide(const Handle<IScreen>& screen) = 0;
};

/// On while its screen is the overlay or the base screen, even a hidden one.
class ScreenIsActiveNode : public BaseScreenStatusNode {
public:
    void PostInitialize() override;

private:
    void OnScreenShow(const Handle<IScreen>&) override { Evaluate(); }
    void OnScreenHide(const Handle<IScreen>&) override { Evaluate(); }
    void Evaluate();
    virtual bool IsActive() const { return ScreenService->IsCurrent(Screen); }

    bool _isActive = false;
};

/// On while its screen is the overlay, or the base screen with no overlay over it.
class ScreenIsOnTopNode final : public ScreenIsActiveNode {
    bool IsActive() const override { return ScreenService->GetScreenOnTop() == Handle<IScreen>(Screen); }
};

class ScreenIsVisibleNode final : public BaseScreenStatusNode {
public:
    void PostInitialize() override;

private:
    void OnScreenShow(const Handle<IScreen>& screen) override;
    void OnScreenHide(const Handle<IScreen>& screen) override;
};

} // namespace ScreenManagement::inline Nodes
