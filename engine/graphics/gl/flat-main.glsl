void main()
{
    result = Shade();
#ifdef CUTS_OUT_SHAPE
    if (result.a < 0.5 * color.a)
        discard;
#endif
}
