// An outlined band, with chevrons that run from its start to its end.
vec4 Shade() {
    float across = abs(vUv.y * 2.0 - 1.0);
    float wave = abs(fract(vUv.x * 6.0 + across * 0.4 - _Time * 2.0) - 0.5);
    vec3 band = mix(Surface().rgb, vec3(1.0), 0.7 * smoothstep(0.3, 0.36, wave));
    vec3 outlined = mix(band, vec3(0.23, 0.16, 0.21), smoothstep(0.6, 0.72, across));
    float ends = smoothstep(0.0, 0.12, vUv.x) * (1.0 - smoothstep(0.94, 1.0, vUv.x));
    return vec4(outlined, ends * (1.0 - smoothstep(0.88, 1.0, across)));
}
