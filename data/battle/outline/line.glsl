uniform sampler2D _StateTex;

vec4 Shade() { return vec4(vColor.rgb, vColor.a * max(0.0, texture(_StateTex, gl_FragCoord.xy / _ScreenSize).r)); }
