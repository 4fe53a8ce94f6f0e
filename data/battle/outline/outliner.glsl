#pragma passes 2

uniform vec2 _InflateOffset;

float At(vec2 pixels) { return texture(_MainTex, vUv + pixels / vec2(textureSize(_MainTex, 0))).r; }

#if PASS == 0
// 1 just outside a silhouette, and -1 inside, so that the line grows outwards only.
vec4 Shade() {
    float near = max(max(At(vec2(1, 0)), At(vec2(-1, 0))), max(At(vec2(0, 1)), At(vec2(0, -1))));
    return vec4(At(vec2(0)) > 0.0 ? -1.0 : min(near, 1.0), 0.0, 0.0, 1.0);
}
#else
// Wider on a larger screen, and softer towards its rim.
vec4 Shade() {
    vec2 reach = _InflateOffset * max(1.0, floor(float(textureSize(_MainTex, 0).y) / 900.0));
    float here = At(vec2(0));
    float line = max(here, 0.75 * max(At(reach), At(-reach)));
    return vec4(here < 0.0 ? here : line, 0.0, 0.0, 1.0);
}
#endif
