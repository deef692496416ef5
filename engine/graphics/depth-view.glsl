vec4 Shade() { return vec4(vec3(1.0 - texture(_MainTex, uv).r), 1.0); }
