uniform float _IdInGroup;

vec4 Shade() { return vec4(_IdInGroup, 0.0, 0.0, 1.0); }
