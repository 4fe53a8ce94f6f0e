#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class StringTable;
}

/// Shows a random entry of a table in the label on its object: a new one at each enabling and change of language.
class UIRandomTip final : public Component {
public:
    static void Describe(TypeBuilder<UIRandomTip>& type);

    Handle<Engine::StringTable> TipsTable;

private:
    void OnEnable() override;
    void OnDisable() override;
    void ShowTip(const std::string& locale);
};

/// Shows the game's version in the label on its object.
class UITextFromVersion final : public Component {
    void Start() override;
};
