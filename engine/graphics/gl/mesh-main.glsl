void main()
{
    viewDirection = normalize(engineEye - worldPosition);
    // The outline and the shadow call Shade only for what it discards; the rest of its work is left out.
#if defined(OUTLINE_PASS)
    Shade();
    result = vec4(_Outline_Color.rgb * _Outline_Color.a, _Outline_Color.a);
    if (engineMarksOutlines && result.a == 1.0)
        result.a = OutlineMark;
#elif defined(GROUND_SHADOW_PASS)
    Shade();
    result = engineShadowColor;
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
