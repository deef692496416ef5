uniform sampler2D _TraceTex;
uniform float _Amount;
vec4 Shade() { return mix(texture(_MainTex, uv), texture(_TraceTex, uv), _Amount); }
