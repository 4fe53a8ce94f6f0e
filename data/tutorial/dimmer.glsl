// Dims everything but four rounded rectangles, each given as its centre and half its size, in pixels.
uniform float _BaseAlpha;
uniform vec4 _Rect1, _Rect2, _Rect3, _Rect4;
uniform float _CornerRadius1, _CornerRadius2, _CornerRadius3, _CornerRadius4;
uniform vec4 _RimColor;

float DistanceTo(vec4 rect, float radius) {
    vec2 beyond = abs(vPosition.xy - rect.xy) - rect.zw + radius;
    return length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - radius;
}

vec4 Shade() {
    float pixels = min(min(DistanceTo(_Rect1, _CornerRadius1), DistanceTo(_Rect2, _CornerRadius2)),
                       min(DistanceTo(_Rect3, _CornerRadius3), DistanceTo(_Rect4, _CornerRadius4)));
    // In canvas units, from the edge of a clear area that breathes a little.
    float away = pixels * 1920.0 / _ScreenSize.y - 18.0 - 4.0 * sin(_Time * 4.0);
    float rim = 1.0 - smoothstep(5.0, 8.0, away);
    float alpha = min(_BaseAlpha * (1.0 + rim), 1.0) * smoothstep(-2.0, 1.0, away);
    return vec4(mix(vColor.rgb, _RimColor.rgb, rim), alpha);
}
