/*
 * Maps a few GUI calls, with rectangles in points, onto a single ImGui window that covers the
 * screen. Calls that draw or ask ImGui something enter `GuiPass` first, directly or through
 * `Placed`, and this starts the frame on first use. Labels and textures go straight to the
 * window's draw list, while buttons and scroll views are ImGui widgets told apart by their
 * position.
 */
#include "engine/render/Gui.h"

#include "engine/os/Display.h"
#include "engine/render/GuiPass.h"
#include "engine/text/RichText.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace Engine::Gui {

namespace {

ImVec2 ToImGui(Vec2 vector) {
    return {vector.x, vector.y};
}

/// From the coordinates of the screen or of the open scroll view, to ImGui's own.
Rect Placed(const Rect& rect) {
    // Entering comes first, as there is no current window before it. In a scroll view at (100, 50)
    // that is scrolled down by 30, a rectangle at (0, 40) lands at (100, 60).
    GuiPass::Current().Enter();
    const ImVec2 window = ImGui::GetWindowPos();
    return {rect.Min + Vec2(window.x - ImGui::GetScrollX(), window.y - ImGui::GetScrollY()), rect.Size};
}

ImU32 Packed(Color color) {
    return std::bit_cast<ImU32>(Color32(color));
}

Vec2 PaddingOf(const GuiStyle& style) {
    return {style.Padding.x + style.Padding.z, style.Padding.y + style.Padding.w};
}

float WrapWidth(const GuiStyle& style, float width) {
    // To ImGui a wrap width of 0 means no wrapping, so a narrow label is held at 1 or more: width
    // 5 with 3 of padding on each side would otherwise give -1.
    return style.WordWrap && width > 0 ? std::max(width - PaddingOf(style).x - style.ContentOffset.x, 1.0f) : 0;
}

ImGuiID IdOf(const Rect& rect) {
    // The bytes of the corner are hashed together with ImGui's current id stack, so equal
    // positions in different scroll views differ. A widget that moves counts as a new one.
    const auto* bytes = reinterpret_cast<const char*>(&rect.Min);
    return ImGui::GetID(bytes, bytes + sizeof rect.Min);
}

} // namespace

void SetFont(std::string family, float size) {
    GuiPass::Current().SetFont(std::move(family), size);
}

float Scale() {
    // In quarter steps, so that dragging the window's edge does not remake the font in every frame.
    constexpr float RoomyPoints = 720;
    const auto shortSide = static_cast<float>(std::min(Display::Width(), Display::Height()));
    // A short side of 1080 gives floor(6) / 4 = 1.5, and so does 1100. The display's own density
    // is the lower limit, whatever the window's size.
    return std::max(Display::PixelDensity(), std::floor(4 * shortSide / RoomyPoints) / 4);
}

Vec2 FromScreen(Vec2 screenPosition) {
    return Vec2(screenPosition.x, static_cast<float>(Display::Height()) - screenPosition.y) / Scale();
}

Vec2 ScreenSize() {
    return Vec2(Display::Size()) / Scale();
}

Vec2 PointerPosition() {
    GuiPass::Current().Enter();
    return {ImGui::GetMousePos().x, ImGui::GetMousePos().y};
}

Vec2 Measure(std::string_view text, const GuiStyle& style, float width) {
    // Clearing the flag on the copy ends the recursion. `Label` strips the tags in the same way,
    // so the measured size fits what is drawn.
    if (style.RichText) {
        GuiStyle plain = style;
        plain.RichText = false;
        return Measure(StripRichText(text), plain, width);
    }
    GuiPass::Current().Enter();
    // Empty text still has the height of one line.
    if (text.empty())
        return Vec2(0, ImGui::GetFontSize()) + PaddingOf(style);
    const ImVec2 size = ImGui::CalcTextSize(text.begin(), text.end(), false, WrapWidth(style, width));
    return Vec2(size.x, size.y) + PaddingOf(style);
}

void Label(const Rect& rect, std::string_view text, const GuiStyle& style) {
    if (style.RichText) {
        GuiStyle plain = style;
        plain.RichText = false;
        Label(rect, StripRichText(text), plain);
        return;
    }
    const Rect at = Placed(rect);
    if (!ImGui::IsRectVisible(ToImGui(at.Min), ToImGui(at.Max())))
        return;
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled(ToImGui(at.Min), ToImGui(at.Max()), Packed(style.Background));
    if (text.empty())
        return;
    const ImVec4 clip{at.Min.x, at.Min.y, at.Max().x, at.Max().y};
    // A null font and size 0 stand for ImGui's current ones. The clip rectangle cuts the text at
    // the label's edges.
    list.AddText(nullptr, 0, ToImGui(at.Min + Vec2(style.Padding) + style.ContentOffset), Packed(style.Text),
                 text.begin(), text.end(), WrapWidth(style, rect.Size.x), &clip);
}

void DrawTexture(const Rect& rect, const Handle<Texture>& texture) {
    const Rect at = Placed(rect);
    if (texture)
        ImGui::GetWindowDrawList()->AddImage(GuiPass::Current().IdOf(texture), ToImGui(at.Min), ToImGui(at.Max()));
}

bool Button(const Rect& rect, std::string_view caption) {
    ImGui::SetCursorScreenPos(ToImGui(Placed(rect).Min));
    // The ImGui button has no caption, so its id has to come from the position; the caption is
    // drawn over it below.
    ImGui::PushID(static_cast<int>(IdOf(rect)));
    const bool clicked = ImGui::Button("", ToImGui(rect.Size));
    ImGui::PopID();

    // Centres the caption: 40 by 14 in a button of 100 by 30 gives an inset of (30, 8). One that
    // is too large starts at the top-left corner and is cut off.
    const Vec2 inset = glm::max((rect.Size - Measure(caption, {.Padding = Vec4(0)})) * 0.5f, 0.0f);
    Label(rect, caption, {.Padding = Vec4(inset, 0, 0)});
    return clicked;
}

Vec2 BeginScrollView(const Rect& rect, Vec2 scroll, Vec2 contentSize) {
    ImGui::SetCursorScreenPos(ToImGui(Placed(rect).Min));

    // ImGui keeps the position; it is only told of one that the caller has changed.
    const ImGuiID id = IdOf(rect);
    // This is the storage of the surrounding window, so it is fetched before `BeginChild` changes
    // the current one. The ids `id` and `id + 1` hold the x and y returned last time.
    ImGuiStorage& returned = *ImGui::GetStateStorage();
    if (scroll != Vec2(returned.GetFloat(id), returned.GetFloat(id + 1)))
        ImGui::SetNextWindowScroll(ToImGui(scroll));
    ImGui::SetNextWindowContentSize(ToImGui(contentSize));
    ImGui::BeginChild(id, ToImGui(rect.Size), false,
                      ImGuiWindowFlags_AlwaysVerticalScrollbar | ImGuiWindowFlags_HorizontalScrollbar);

    // The child is now the current window, so this reads its scroll position, not that of its
    // parent.
    scroll = {ImGui::GetScrollX(), ImGui::GetScrollY()};
    returned.SetFloat(id, scroll.x);
    returned.SetFloat(id + 1, scroll.y);
    return scroll;
}

void EndScrollView() {
    GuiPass::Current().Enter();
    ImGui::EndChild();
}

} // namespace Engine::Gui
