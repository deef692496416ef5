vec4 Shade()
{
#ifdef ENGINE_PLAIN
    return color;
#else
    return MainPicture() * color;
#endif
}
