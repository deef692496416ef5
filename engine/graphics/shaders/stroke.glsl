// A stroke's mesh is wider than the stroke by a margin on either side, so that however thin the stroke stands on
// screen its triangles pass over a whole row of pixel centres; each pixel takes the stroke's colour by the share of
// its area that the stroke covers, and the margin's pixels none. Its second coordinates give, in one unit of length,
// how far across the stroke the point lies (`uv2.x`, from its middle) and half the stroke's width there (`uv2.y`).

// The share of a square pixel whose coordinate across lies below `offset` from the coordinate at its centre, where
// the coordinate changes by `a` and `b` over the pixel's width and height: the sum of two even spreads, which rises
// as a square, then straight, then falls off as a square. Over a box of the larger alone, a thin slanted stroke came
// out a third too light on some rows and a third too dark on the next.
float ShareBelow(float offset, float a, float b)
{
    float wide = max(a, b);
    float narrow = min(a, b);
    // A coordinate that does not change over the pixel (a face wholly inside its stroke gives every corner the same
    // place across) puts the whole pixel on one side of the offset.
    if (wide <= 0.0)
        return step(0.0, offset);
    float from = clamp(offset + 0.5 * (wide + narrow), 0.0, wide + narrow);
    if (narrow <= 1e-4 * wide)
        return from / wide;
    if (from < narrow)
        return from * from / (2.0 * wide * narrow);
    if (from > wide) {
        float left = wide + narrow - from;
        return 1.0 - left * left / (2.0 * wide * narrow);
    }
    return (from - 0.5 * narrow) / wide;
}

float Cover()
{
    float across = uv2.x;
    float halfWidth = uv2.y;
    float a = abs(dFdx(across));
    float b = abs(dFdy(across));
    return clamp(ShareBelow(halfWidth - across, a, b) - ShareBelow(-halfWidth - across, a, b), 0.0, 1.0);
}

vec4 Shade()
{
    float cover = Cover();
    if (cover <= 0.0)
        discard;
#ifdef ENGINE_PLAIN
    vec4 base = color;
#else
    vec4 base = MainPicture() * color;
#endif
    return ToonShade(base) * cover;
}
