#pragma once

#include "engine/render/DrawList.h"

#include <string>

struct ImGuiContext;

namespace Engine {

/// Runs Dear ImGui for `Gui`. A frame in which no component uses the GUI costs nothing.
class GuiPass {
public:
    static GuiPass& Current();

    GuiPass() = default;
    GuiPass(const GuiPass&) = delete;
    GuiPass& operator=(const GuiPass&) = delete;
    ~GuiPass();

    /// Calls the components' `OnGui`.
    void Run();

    /// Adds what the last run drew.
    void AppendTo(DrawList& list);

    /// Starts ImGui's frame if this is the first use in it. Throws outside `OnGui`.
    void Enter();

    void SetFont(std::string family, float size);

    /// The number by which ImGui's lists name a texture in this frame.
    void* IdOf(const Handle<Texture>& texture);

private:
    void LoadFont();
    void ReadInput();

    ImGuiContext* _context = nullptr;
    std::string _fontFamily = "monospace";
    float _fontSize = 14;
    /// The pixel density that the font was made for; 0 when it must be made again.
    float _fontDensity = 0;
    Handle<Texture> _font;
    std::vector<Handle<Texture>> _textures;
    std::vector<Vertex2D> _vertices;
    std::vector<std::uint16_t> _indices;
    bool _isRunning = false;
    bool _hasFrame = false;
    bool _wasTouched = false;
};

} // namespace Engine
