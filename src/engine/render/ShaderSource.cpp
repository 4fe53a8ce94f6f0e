/*
 * Assembles GLSL source from a preamble of switches, a fixed body for the stage and, for
 * fragments, a Shade function that is either built in or passed in. FLAT picks between the plain
 * 2D path and the instanced, lit world path in both stages, so a program needs both built from the
 * same variant for their inputs and outputs to match. Shade returns colour that is not multiplied
 * by alpha; main does that multiplication last.
 */
#include "engine/render/ShaderSource.h"

namespace Engine {

namespace {

constexpr std::string_view Common = R"(
precision highp float;
uniform float _Time;
uniform vec2 _ScreenSize;
uniform float _CanvasScale;
uniform vec3 _CameraPosition;
)";

// World vertices are placed by three matrix rows per instance, whose w parts hold the translation.
// Sway therefore grows with the height above the object's origin, aRow1.w: with _Sway at 0.1 and a
// gust of 1, a vertex 2 units up moves by 0.2 in x and 0.06 in z. The gust depends on world
// position, so neighbours do not move in step.
constexpr std::string_view VertexStage = R"(
uniform mat4 _ViewProjection;
uniform vec4 _Color;
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 4) in vec2 aExtra;
out vec3 vPosition;
out vec2 vUv;
out vec4 vColor;

#if FLAT
out vec2 vSdf;

void main() {
    vPosition = aPosition;
    vUv = aUv;
    vColor = aColor * _Color;
    vSdf = aExtra;
    gl_Position = _ViewProjection * vec4(aPosition, 1.0);
}
#else
uniform float _Sway;
uniform float _Glow;
layout(location = 3) in vec3 aNormal;
layout(location = 5) in vec4 aRow0;
layout(location = 6) in vec4 aRow1;
layout(location = 7) in vec4 aRow2;
layout(location = 8) in vec4 aTint;
out vec3 vNormal;
out float vGlow;

void main() {
    vec4 local = vec4(aPosition, 1.0);
    vPosition = vec3(dot(aRow0, local), dot(aRow1, local), dot(aRow2, local));
    float gust = sin(_Time * 1.7 + vPosition.x * 0.9 + vPosition.z * 0.6);
    vPosition.xz += vec2(1.0, 0.3) * gust * _Sway * max(vPosition.y - aRow1.w, 0.0);

    // The cofactors keep normals true under uneven scale; the determinant's sign keeps them outward in a mirror.
    mat3 cofactors = mat3(cross(aRow1.xyz, aRow2.xyz), cross(aRow2.xyz, aRow0.xyz), cross(aRow0.xyz, aRow1.xyz));
    vNormal = normalize(aNormal * cofactors) * sign(dot(aRow0.xyz, cofactors[0]));
    vUv = aUv;
    vColor = aColor * aTint * _Color;
    vGlow = max(aExtra.x, _Glow);
    gl_Position = _ViewProjection * vec4(vPosition, 1.0);
}
#endif
)";

// Texels are divided by alpha because their colour is stored multiplied by it; the 0.001 avoids
// dividing by zero. On the flat path, a positive vSdf.y treats alpha as a distance field: with a
// threshold of 0.5 and a softness of 0.1, alpha 0.45 gives 0, 0.5 gives a half and 0.55 gives 1.
// In Lit, fog comes after glow, so it covers glowing things too. The closing line directive makes
// compile errors count from the start of the appended Shade text.
constexpr std::string_view FragmentStage = R"(
uniform sampler2D _MainTex;
uniform vec4 _TintColor;
in vec3 vPosition;
in vec2 vUv;
in vec4 vColor;
out vec4 fragment;

vec4 MainTexture(vec2 uv) {
#if TEXTURED
    vec4 texel = texture(_MainTex, uv);
    return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
#else
    return vec4(1.0);
#endif
}

vec4 Tinted(vec4 color) { return vec4(mix(color.rgb, _TintColor.rgb, _TintColor.a), color.a); }

#if FLAT
in vec2 vSdf;

vec4 Surface() {
    vec4 texel = MainTexture(vUv);
    float edge = clamp((texel.a - vSdf.x) / max(vSdf.y, 0.00001) + 0.5, 0.0, 1.0);
    return vColor * (vSdf.y > 0.0 ? vec4(1.0, 1.0, 1.0, edge) : texel);
}

vec4 Lit(vec4 surface) { return surface; }
#else
uniform vec3 _ToLight, _LightColor, _SkyColor, _GroundColor;
uniform vec3 _FogColor;
uniform vec2 _FogRamp;
uniform float _Gloss, _Rim;
in vec3 vNormal;
in float vGlow;

vec4 Surface() { return vColor * MainTexture(vUv); }

vec4 Lit(vec4 surface) {
    vec3 normal = normalize(vNormal);
    vec3 toEye = _CameraPosition - vPosition;
    float eyeDistance = length(toEye);
    toEye /= eyeDistance;

    float sun = smoothstep(-0.35, 0.95, dot(normal, _ToLight));
    vec3 light = mix(_GroundColor, _SkyColor, normal.y * 0.5 + 0.5) + _LightColor * sun;
    // Shade deepens a colour instead of greying it, as in a toy that the light gets a little way into.
    vec3 color = surface.rgb * light * mix(surface.rgb * 0.25 + 0.78, vec3(1.0), sun);

    // Level ground is seen at a slant from everywhere, and must not pale for it.
    float upright = 1.0 - normal.y * normal.y * normal.y * normal.y;
    float rim = 1.0 - clamp(dot(normal, toEye), 0.0, 1.0);
    color += (surface.rgb * 0.6 + 0.4) * (rim * rim * rim * _Rim * upright * (normal.y * 0.35 + 0.65));
    float shine = smoothstep(0.93, 1.0, dot(normal, normalize(toEye + _ToLight)));
    color += shine * shine * _Gloss * upright;

    color = mix(color, surface.rgb, vGlow);
    return vec4(mix(color, _FogColor, clamp(eyeDistance * _FogRamp.x + _FogRamp.y, 0.0, 1.0)), surface.a);
}
#endif

vec4 Shade();

void main() {
    vec4 color = Shade();
    fragment = vec4(color.rgb * color.a, color.a);
}
#line 1
)";

// GLSL ES requires the version directive on the very first line, so nothing may be put ahead of
// it. Switches are defined even when off, which is why the shaders test them with #if and not
// #ifdef.
std::string Preamble(const ShaderVariant& variant) {
    return "#version 300 es\n#define PASS " + std::to_string(variant.Pass) + "\n#define FLAT " +
           std::to_string(variant.IsFlat) + "\n#define TEXTURED " + std::to_string(variant.IsTextured) +
           std::string(Common);
}

} // namespace

std::string VertexSource(const ShaderVariant& variant) {
    return Preamble(variant).append(VertexStage);
}

std::string FragmentSource(const ShaderVariant& variant, std::string_view shade) {
    // Comes last so that the function can call Surface, Lit and Tinted, and read the uniforms
    // declared above it.
    return Preamble(variant).append(FragmentStage).append(shade);
}

std::string_view ShadeFunction(Shading shading) {
    switch (shading) {
    case Shading::Lit:
        // The tint goes over the lit and fogged result, so a full tint shows its exact colour
        // whatever the light.
        return "vec4 Shade() { return Tinted(Lit(Surface())); }";
    // Solid up to 0.3 from the centre and gone at 0.5, the edge of the quad; at 0.4 it is half
    // faded.
    case Shading::SoftDot:
        return R"(vec4 Shade() {
            return vec4(vColor.rgb, vColor.a * (1.0 - smoothstep(0.3, 0.5, length(vUv - 0.5))));
        })";
    case Shading::BlobShadow:
        return R"(vec4 Shade() {
            return vec4(vColor.rgb * vec3(0.05, 0.16, 0.2),
                        vColor.a * 0.4 * (1.0 - smoothstep(0.15, 0.5, length(vUv - 0.5))));
        })";
    // Compares brightness across both diagonals and turns the difference by a right angle, to
    // point along the edge. At an upright edge from 0 to 1 both differences are 1, so the
    // direction is (0, 2), which is clamped to 3 and scaled to taps 1.2 pixels above and below. In
    // an even area it is zero, and the pixel stays as it was.
    case Shading::SmoothEdges:
        return R"(// Blurs along an edge, never across it.
        vec4 Tap(vec2 pixels) { return texture(_MainTex, vUv + pixels / _ScreenSize); }
        float Luma(vec2 pixels) { return dot(Tap(pixels).rgb, vec3(0.4, 0.4, 0.2)); }
        vec4 Shade() {
            float rising = Luma(vec2(0.5, 0.5)) - Luma(vec2(-0.5, -0.5));
            float falling = Luma(vec2(0.5, -0.5)) - Luma(vec2(-0.5, 0.5));
            vec2 along = vec2(falling - rising, falling + rising);
            along = clamp(along / (min(abs(along.x), abs(along.y)) + 0.04), -3.0, 3.0) * 0.4;
            vec4 color = (Tap(along) + Tap(-along)) * 0.5;
            return vec4(color.rgb / max(color.a, 0.001), color.a);
        })";
    // Packs the sideways and upward parts of the normal from -1 to 1 into 0 to 1, and stores the
    // distance along the view as it is. Alpha has to be 1, or the multiplication in main would
    // scale them all. DrawDepthNormals clears its target to values in this same layout.
    case Shading::DepthNormals:
        return R"(uniform vec3 _CameraRight, _CameraUp, _CameraForward;
        vec4 Shade() {
            vec3 normal = normalize(vNormal);
            return vec4(dot(normal, _CameraRight) * 0.5 + 0.5, dot(normal, _CameraUp) * 0.5 + 0.5,
                        dot(vPosition - _CameraPosition, _CameraForward), 1.0);
        })";
    default:
        return "vec4 Shade() { return Tinted(Surface()); }";
    }
}

} // namespace Engine
