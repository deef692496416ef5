#ifdef ENGINE_PLAIN
vec4 Shade() { return color; }
#elif defined(ENGINE_AS_IT_STANDS)
vec4 Shade() { return texture(_MainTex, uv); }
#elif defined(ENGINE_LAYERED)
vec4 Shade() { return texture(_MainTex, vec3(uv * extent, uv2.x)) * color; }
#else
vec4 Shade() { return texture(_MainTex, uv) * color; }
#endif
