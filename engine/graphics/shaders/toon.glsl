vec4 Shade()
{
#ifdef ENGINE_PLAIN
    vec4 base = color;
#else
    vec4 base = MainPicture() * color;
#endif
#ifdef ALPHA_CUTOUT
    if (base.a < 0.5)
        discard;
#endif
    return ToonShade(base);
}
