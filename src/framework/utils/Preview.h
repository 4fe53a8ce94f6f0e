#pragma once

#include "engine/Core.h"

namespace HVUtils::Kellowin::Runtime {

/// A development tool that browses the screens placed under it: by a generated menu, or with the left and right arrows.
/// Escape and the right mouse button lead back to the menu.
class Preview final : public Component {
public:
    static bool IsScreenObject(const GameObject& object);

    /// Entry 0 is the menu.
    void ShowScreen(int index);

private:
    void Start() override;
    void Update() override;

    Handle<Transform> CreateMainMenu();
    void AddScreenButton(const Handle<Transform>& menu, const std::string& screenName, int number);

    List<Handle<Transform>> _screenTransforms;
    int _selectedScreenObjectIndex = -1;
};

} // namespace HVUtils::Kellowin::Runtime
