vec4 Shade()
{
    vec4 base = texture(_MainTex, uv) * color;
#ifdef ALPHA_CUTOUT
    if (base.a < 0.5)
        discard;
#endif
    return ToonShade(base);
}
