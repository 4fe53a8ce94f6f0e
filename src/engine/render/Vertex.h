#pragma once

#include "base/Color.h"
#include "base/Geometry.h"

#include <cstdint>
#include <vector>

namespace Engine {

/// A colour as it is stored in vertices and textures.
struct Color32 {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha)
        : r(red), g(green), b(blue), a(alpha) {}
    constexpr Color32(const Color& color) : r(Byte(color.r)), g(Byte(color.g)), b(Byte(color.b)), a(Byte(color.a)) {}

    constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    bool operator==(const Color32&) const = default;

private:
    static constexpr std::uint8_t Byte(float channel) {
        return channel > 0 ? static_cast<std::uint8_t>(Math::Clamp01(channel) * 255 + 0.5f) : 0;
    }
};

/// Texture coordinates start at the bottom-left corner.
inline constexpr Rect WholeTexture{{0, 0}, {1, 1}};

/// For corners that run clockwise.
inline constexpr std::uint16_t QuadIndices[] = {0, 1, 2, 0, 2, 3};

struct Vertex {
    Vec3 Position{};
    Vec3 Normal{0, 1, 0};
    Vec2 Uv{};
    Color32 Color;
    /// From 0, lit, to 1, shining in its own colour.
    float Glow = 0;
};

/// A vertex in screen space.
struct Vertex2D {
    Vec2 Position{};
    Vec2 Uv{};
    Color32 Color;
    /// With a y above 0 the texture's alpha is a distance field: x is the value at the edge, y the edge's softness.
    Vec2 Sdf{};
};

enum class Topology { Triangles, Lines };

/// The front of a triangle is the side from which its corners run clockwise.
struct MeshData {
    std::vector<Vertex> Vertices;
    std::vector<std::uint32_t> Indices;
    Engine::Topology Topology = Topology::Triangles;
};

} // namespace Engine
