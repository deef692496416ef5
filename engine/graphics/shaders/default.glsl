#ifdef ENGINE_PLAIN
vec4 Shade() { return color; }
#else
vec4 Shade() { return texture(_MainTex, uv) * color; }
#endif
