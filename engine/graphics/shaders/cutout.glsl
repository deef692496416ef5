uniform sampler2D _MaskTex;
uniform float _Range;
vec4 Shade() { return texture(_MainTex, uv) * color * step(_Range * 1.001, texture(_MaskTex, uv).r); }
