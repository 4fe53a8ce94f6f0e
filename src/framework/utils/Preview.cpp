/*
 * Turns the child objects that look like screens into a list that can be paged through. Start
 * gathers and hides them, puts a generated menu in front and shows it. After that the menu's
 * buttons and the keys read in Update all go through ShowScreen, which switches the old entry off,
 * the new one on, and records its index. A position in the list is what they share, so the menu
 * has to stay at 0.
 */
#include "framework/utils/Preview.h"

#include "base/Strings.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

using namespace Engine;

namespace HVUtils::Kellowin::Runtime {

// Matches anywhere in the name and in either case, so "LoginScreen" and "frame_2" both count.
bool Preview::IsScreenObject(const GameObject& object) {
    const std::string name = Strings::ToLower(object.Name());
    return name.find("screen") != std::string::npos || name.find("frame") != std::string::npos;
}

void Preview::ShowScreen(int index) {
    if (index < 0 || index == _selectedScreenObjectIndex || index >= _screenTransforms.Count())
        return;
    // The index is -1 until the first call, when there is nothing to hide yet.
    if (_selectedScreenObjectIndex >= 0)
        _screenTransforms[_selectedScreenObjectIndex]->GetGameObject().SetActive(false);

    const Handle<Transform> screen = _screenTransforms[index];
    screen->GetGameObject().SetActive(true);
    Log::Info("[Kellowin] Showing {}", screen->Name());
    if (const auto rect = screen.As<RectTransform>())
        rect->FillParent();
    _selectedScreenObjectIndex = index;
}

void Preview::Start() {
    for (int i = 0; i < GetTransform().ChildCount(); ++i) {
        Transform& child = GetTransform().GetChild(i);
        if (!IsScreenObject(child.GetGameObject()))
            continue;
        _screenTransforms.push_back(child);
        child.GetGameObject().SetActive(false);
        Log::Info("[Kellowin] Added {}", child.Name());
    }
    // The menu is built while the list still holds only screens, then inserted in front. Its
    // buttons are therefore numbered one ahead: the screen at 0 gets number 1, its place after the
    // insertion.
    const Handle<Transform> menu = CreateMainMenu();
    _screenTransforms.insert(_screenTransforms.begin(), menu);
    ShowScreen(0);
}

void Preview::Update() {
    const int count = _screenTransforms.Count();
    // Adding count keeps the left operand from going negative. With 4 entries, left from 0 gives
    // (0 + 4 - 1) % 4 = 3, and right from 3 gives 0.
    if (Input::KeyDown(Key::RightArrow))
        ShowScreen((_selectedScreenObjectIndex + count + 1) % count);
    if (Input::KeyDown(Key::LeftArrow))
        ShowScreen((_selectedScreenObjectIndex + count - 1) % count);
    if (Input::KeyDown(Key::Escape) || Input::ButtonDown(MouseButton::Right))
        ShowScreen(0);
}

Handle<Transform> Preview::CreateMainMenu() {
    const Handle<RectTransform> menu = RectTransform::Create("Preview", GetTransform());
    menu->GetGameObject().AddComponent<Image>()->SetColor(Color::Black);

    const auto grid = menu->GetGameObject().AddComponent<GridLayout>();
    grid->SetColumnsFirst(true);
    grid->SetCellSize({400, 40});
    grid->SetSpacing({5, 5});
    grid->SetPadding({Vec2(50), Vec2(50)});

    for (int i = 0; i < _screenTransforms.Count(); ++i)
        AddScreenButton(menu, _screenTransforms[i]->Name(), i + 1);
    return menu;
}

void Preview::AddScreenButton(const Handle<Transform>& menu, const std::string& screenName, int number) {
    GameObject& object = RectTransform::Create("Screen button", menu)->GetGameObject();
    const auto image = object.AddComponent<Image>();
    const auto button = object.AddComponent<Button>();
    button->SetTargetGraphic(image);
    button->Clicked.Subscribe({this, [this, number] { ShowScreen(number); }});

    const auto label = RectTransform::Create("Text", object.GetTransform())->GetGameObject().AddComponent<Label>();
    label->SetPlain(true);
    label->SetText(screenName);
    label->SetColor(Color::Black);
    label->SetFontSize(20);
    label->SetAlignment({{0, 0.5f}}, true);
}

} // namespace HVUtils::Kellowin::Runtime
