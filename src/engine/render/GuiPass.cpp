/*
 * Runs ImGui for one frame and turns its output into batches of a `DrawList`. `Run` calls the GUI
 * hooks, and the first GUI call among them reaches `Enter`, which prepares the context, font and
 * input and opens the frame. `AppendTo` comes after `Run`, since it reads the draw data finished
 * there and the textures that `IdOf` has collected. If no hook uses the GUI, `_hasFrame` stays
 * false and both leave ImGui alone.
 */
#include "engine/render/GuiPass.h"

#include "base/PerRun.h"
#include "engine/input/Input.h"
#include "engine/os/Display.h"
#include "engine/render/Gui.h"
#include "engine/render/Texture.h"
#include "engine/scene/FrameLoop.h"
#include "engine/scene/Time.h"

#include <fontconfig/fontconfig.h>
#include <imgui.h>
#include <imgui_internal.h>

namespace Engine {

namespace {

/// Empty when the system has no font.
std::string FindMonospacedFont(const std::string& family) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
    using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
    // The comma makes a list of families, with "monospace" as the fallback. Fontconfig expects
    // both substitutions below before it matches.
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>((family + ",monospace").c_str())),
                         FcPatternDestroy);
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());

    FcResult result{};
    const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
    FcChar8* file = nullptr;
    if (match)
        FcPatternGetString(match.get(), FC_FILE, 0, &file);
    // The path belongs to `match`, so it is copied into the returned string before the pattern is
    // destroyed.
    return file ? reinterpret_cast<const char*>(file) : "";
}

} // namespace

GuiPass& GuiPass::Current() {
    return PerRun<GuiPass>();
}

GuiPass::~GuiPass() {
    if (_context)
        ImGui::DestroyContext(_context);
}

void GuiPass::SetFont(std::string family, float size) {
    if (family != _fontFamily || size != _fontSize)
        _fontDensity = 0;
    _fontFamily = std::move(family);
    _fontSize = size;
}

void GuiPass::LoadFont() {
    ImGuiIO& io = ImGui::GetIO();
    // The font is made at its size in pixels and scaled back for layout: 12 points at a density of
    // 1.5 are rasterised at 18 pixels but still measure 12. Without a font file, ImGui builds the
    // atlas from its built-in font.
    _fontDensity = Gui::Scale();
    io.FontGlobalScale = 1 / _fontDensity;
    io.Fonts->Clear();
    if (const std::string file = FindMonospacedFont(_fontFamily); !file.empty())
        io.Fonts->AddFontFromFileTTF(file.c_str(), _fontSize * _fontDensity, nullptr,
                                     io.Fonts->GetGlyphRangesCyrillic());

    unsigned char* alphas = nullptr;
    Bitmap bitmap;
    io.Fonts->GetTexDataAsAlpha8(&alphas, &bitmap.Size.x, &bitmap.Size.y);
    // ImGui's rows run from the top and a `Bitmap`'s from the bottom, so they are copied last to
    // first. White with premultiplied alpha has the alpha in all four channels.
    for (int y = bitmap.Size.y - 1; y >= 0; --y)
        for (const unsigned char alpha : std::span(alphas + y * bitmap.Size.x, static_cast<std::size_t>(bitmap.Size.x)))
            bitmap.Pixels.emplace_back(alpha, alpha, alpha, alpha);

    Destroy(_font);
    _font = Texture::Create(bitmap.Size.x, bitmap.Size.y);
    _font->SetPixels({}, std::move(bitmap));
}

void GuiPass::ReadInput() {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 size = Gui::ScreenSize();
    io.DisplaySize = {size.x, size.y};
    // ImGui requires a time step above zero, which a frame without elapsed time would not give.
    io.DeltaTime = std::max(Time::UnscaledDelta(), 1e-4f);

    // A button is clicked where it is let go, so a finger that has lifted stays for one more frame.
    const auto touches = Input::Touches();
    if (!touches.empty() || !_wasTouched) {
        const Vec2 position = touches.empty() ? Input::MousePosition() : touches.front().Position;
        const Vec2 pointer = Gui::FromScreen(Input::Press().value_or(position));
        io.MousePos = {pointer.x, pointer.y};
    }
    // One finger acts as the left button; two or more do not press by themselves.
    io.MouseDown[0] = touches.size() == 1 || Input::ButtonHeld(MouseButton::Left) || Input::Press();
    // A press that did not come from the mouse button counts as a touch, so its position is also
    // held for one more frame.
    _wasTouched = !touches.empty() || (Input::Press() && !Input::ButtonDown(MouseButton::Left));
    io.MouseWheel = Input::Wheel().y;
    io.MouseWheelH = -Input::Wheel().x;
}

void GuiPass::Enter() {
    if (!_isRunning)
        throw InvalidOperationError("The GUI can only be used inside OnGui.");
    // Only the first call in each `Run` goes past this point.
    if (std::exchange(_hasFrame, true))
        return;

    if (!_context) {
        _context = ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        // Announces that draw commands may carry a vertex offset, which lets a list outgrow 16-bit
        // indices; `AppendTo` adds that offset.
        ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
        // Without padding and border, the window's content starts at the screen's corner, as
        // `Placed` expects.
        ImGui::GetStyle().WindowPadding = {0, 0};
        ImGui::GetStyle().ItemSpacing = {0, 0};
        ImGui::GetStyle().WindowBorderSize = 0;
    }
    // The font must be in place before `NewFrame`, which locks the atlas.
    if (_fontDensity != Gui::Scale())
        LoadFont();
    // The atlas is given no texture id, so its commands carry null, which `AppendTo` reads as
    // index 0. The font must therefore stay first.
    _textures.assign(1, _font);
    ReadInput();

    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("screen", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove |
                     ImGuiWindowFlags_NoScrollWithMouse | ImGuiWindowFlags_NoNav);
}

// The id is an index into this frame's list, not a pointer: the first texture drawn gets 1. It
// means nothing after the next frame has begun.
void* GuiPass::IdOf(const Handle<Texture>& texture) {
    _textures.push_back(texture);
    return reinterpret_cast<void*>(_textures.size() - 1);
}

void GuiPass::Run() {
    _hasFrame = false;
    _isRunning = true;
    FrameLoop::RunGuiHooks();
    _isRunning = false;
    if (!_hasFrame)
        return;

    // This closes the screen's window, and any scroll view that a hook which threw has left open.
    ImGui::ErrorCheckEndFrameRecover(nullptr);
    // Closes the frame and makes the draw data, which stays valid until the next `NewFrame`.
    ImGui::Render();
}

void GuiPass::AppendTo(DrawList& list) {
    if (!_hasFrame)
        return;
    const auto toScreen = [&](float x, float y) {
        // From points with y down to pixels with y up: at density 1.5 and height 1080, (10, 20)
        // becomes (15, 1050).
        return Vec2(x * _fontDensity, static_cast<float>(Display::Height()) - y * _fontDensity);
    };

    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* source : std::span(data.CmdLists, static_cast<std::size_t>(data.CmdListsCount))) {
        for (const ImDrawCmd& command : source->CmdBuffer) {
            const std::span indices(source->IdxBuffer.Data + command.IdxOffset, command.ElemCount);
            if (indices.empty())
                continue;
            // Copies only the stretch of vertices that the command uses, as `DrawList::Add` counts
            // indices from the first vertex passed: 40 to 43 become 0 to 3, with four vertices.
            const auto [first, last] = std::ranges::minmax(indices);
            _indices.clear();
            for (const ImDrawIdx index : indices)
                _indices.push_back(static_cast<std::uint16_t>(index - first));
            // v is flipped because the textures hold their bottom row first.
            _vertices.clear();
            for (const ImDrawVert& vertex :
                 std::span(source->VtxBuffer.Data + command.VtxOffset + first, last - first + 1u))
                _vertices.push_back({toScreen(vertex.pos.x, vertex.pos.y),
                                     {vertex.uv.x, 1 - vertex.uv.y},
                                     std::bit_cast<Color32>(vertex.col)});

            // Holds left, top, right and bottom. With y turned round the bottom becomes the
            // minimum, so `w` goes with `x` and `y` with `z`.
            const ImVec4& clip = command.ClipRect;
            list.Add(_vertices, _indices,
                     {_textures.at(reinterpret_cast<std::size_t>(command.TextureId)), nullptr,
                      Rect::FromMinMax(toScreen(clip.x, clip.w), toScreen(clip.z, clip.y))});
        }
    }
}

} // namespace Engine
