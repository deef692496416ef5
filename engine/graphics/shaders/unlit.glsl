vec4 Shade()
{
#ifdef ENGINE_PLAIN
    return color;
#else
    return texture(_MainTex, uv) * color;
#endif
}
