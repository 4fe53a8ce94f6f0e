// A health bar. vColor: r is the fill, g the fill that trails it after a hit, b the width of a segment.
uniform vec4 _Fill;
uniform vec4 _Ink;
// The bar's width, and its outline, in bar heights.
uniform float _Aspect;
uniform float _Outline;

vec4 Shade() {
    vec2 point = (vUv - 0.5) * vec2(_Aspect, 1.0);
    float pixel = fwidth(point.y);
    float depth = 0.5 - length(vec2(max(abs(point.x) - (_Aspect - 1.0) * 0.5, 0.0), point.y));

    float inner = _Aspect - 2.0 * _Outline;
    float along = point.x / inner + 0.5;
    float filled = clamp((vColor.r - along) * inner / pixel + 0.5, 0.0, 1.0);
    float trailing = clamp((vColor.g - along) * inner / pixel + 0.5, 0.0, 1.0);

    vec3 fill = _Fill.rgb * mix(0.85, 1.08, vUv.y) + 0.16 * smoothstep(0.58, 0.66, vUv.y);
    float segment = max(vColor.b, 0.04);
    float toNotch = abs(fract(along / segment + 0.5) - 0.5) * segment * inner;
    fill *= mix(0.72, 1.0, clamp(toNotch / pixel, 0.0, 1.0));

    // What is lost keeps a dark shade of the side's colour, so that a nearly dead unit still shows whose it is.
    vec3 color = mix(mix(mix(_Ink.rgb, _Fill.rgb, 0.25), vec3(1.0, 0.96, 0.8), trailing), fill, filled);
    color = mix(_Ink.rgb, color, clamp((depth - _Outline) / pixel + 0.5, 0.0, 1.0));
    return vec4(color, clamp(depth / pixel, 0.0, 1.0) * vColor.a);
}
