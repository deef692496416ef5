uniform float _Value;
vec4 Shade() { return texture(_MainTex, uv) * color * step(uv.x, _Value); }
