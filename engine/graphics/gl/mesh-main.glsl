void main()
{
    viewDirection = normalize(engineEye - worldPosition);
    // The outline and the shadow call Shade only for what it discards; the rest of its work is left out.
#if defined(OUTLINE_PASS) || defined(GROUND_SHADOW_PASS)
    Shade();
    result = passColor;
#else
    result = Shade();
#ifdef ENGINE_LINE_ART
    if (IsLineArt(result))
        result.a = LineArtMark;
#endif
#endif
#ifdef CUTS_OUT_SHAPE
    if (result.a < 0.5 * color.a)
        discard;
#endif
}
