// Dims everything but four rounded rectangles, each given as its centre and half its size, in pixels. The clear area
// reaches a little beyond each, breathing, and a rim is drawn about it; both are measured in units of the layout, so
// that they keep to the same narrow band at every size of the window, clear of what lies next to the spotlit target.
uniform float _BaseAlpha;
uniform vec4 _Rect1, _Rect2, _Rect3, _Rect4;
uniform float _CornerRadius1, _CornerRadius2, _CornerRadius3, _CornerRadius4;
uniform vec4 _RimColor;

// In units of the layout: how far beyond the rectangle the clear area reaches, and by how much it breathes.
const float Margin = 9.5;
const float Breath = 0.5;
// From the edge of the clear area: where its fade begins within it, and where the rim ends beyond it.
const float Fade = 1.0;
const float Rim = 1.5;

float DistanceTo(vec4 rect, float radius) {
    vec2 beyond = abs(vPosition.xy - rect.xy) - rect.zw + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

vec4 Shade() {
    float pixels = min(min(DistanceTo(_Rect1, _CornerRadius1), DistanceTo(_Rect2, _CornerRadius2)),
                       min(DistanceTo(_Rect3, _CornerRadius3), DistanceTo(_Rect4, _CornerRadius4)));
    float away = pixels / _CanvasScale - Margin - Breath * sin(_Time * 4.0);
    float rim = 1.0 - smoothstep(0.0, Rim, away);
    float alpha = min(_BaseAlpha * (1.0 + rim), 1.0) * smoothstep(-Fade, 0.5, away);
    return vec4(mix(vColor.rgb, _RimColor.rgb, rim), alpha);
}
