uniform sampler2D _AlphaMaskTex;
vec4 Shade() { return texture(_MainTex, uv) * color * texture(_AlphaMaskTex, uv2).r; }
