// How many of a marked pixel's eight neighbours at most may be marked too for it to be a speck.
const float SpeckMarks = 1.0;

// A pixel's eight neighbours, read once for all that the pass asks of them: a software device works through every
// read of the program at every pixel, whichever branch asks for it.
struct Neighbours {
    vec4 nw, n, ne, w, e, sw, s, se;
};

Neighbours NeighboursOf(ivec2 here, ivec2 last)
{
    return Neighbours(PixelAt(here + ivec2(-1, 1), last), PixelAt(here + ivec2(0, 1), last),
                      PixelAt(here + ivec2(1, 1), last), PixelAt(here + ivec2(-1, 0), last),
                      PixelAt(here + ivec2(1, 0), last), PixelAt(here + ivec2(-1, -1), last),
                      PixelAt(here + ivec2(0, -1), last), PixelAt(here + ivec2(1, -1), last));
}

// What a speck's neighbours add up to: the pixels that are no outline's, and how many are.
void AddUnmarked(vec4 pixel, inout vec4 sum, inout float count)
{
    bool unmarked = !IsOutlineMark(pixel.a);
    sum += unmarked ? pixel : vec4(0.0);
    count += unmarked ? 1.0 : 0.0;
}

// A marked pixel with no more than one marked neighbour is no line but a speck: a sliver of an outline's hull, where
// it shows between two layers or through a crease narrower than a pixel, which drawn alone or in pairs dots the
// figure. It takes the colour of the pixels round it, as if the sliver were not there; a line a pixel wide has two
// marked neighbours at least, and is kept as drawn, made whole again.
vec4 OutlinePixel(vec4 middle, Neighbours around)
{
    vec4 sum = vec4(0.0);
    float unmarked = 0.0;
    AddUnmarked(around.nw, sum, unmarked);
    AddUnmarked(around.n, sum, unmarked);
    AddUnmarked(around.ne, sum, unmarked);
    AddUnmarked(around.w, sum, unmarked);
    AddUnmarked(around.e, sum, unmarked);
    AddUnmarked(around.sw, sum, unmarked);
    AddUnmarked(around.s, sum, unmarked);
    AddUnmarked(around.se, sum, unmarked);
    return 8.0 - unmarked <= SpeckMarks ? sum / unmarked : vec4(middle.rgb, 1.0);
}

// Whether the line art ends within two pixels of here one way: at the neighbour that way, or at the pixel beyond.
bool EndsWithin(vec4 next, ivec2 beyond, ivec2 last)
{
    return !IsLineArtMark(next.a) || !IsLineArtMark(PixelAt(beyond, last).a);
}

// A pixel of line art whose stroke runs on no more than a pixel past it either way, across or up: the whole of a
// stroke two pixels wide (a lash, a pupil's rim, the nose at most distances), and the middle of one three wide, whose
// sides are smoothed. Such a pixel is kept as drawn, and smoothed only from outside as an outline is; a wide dark
// surface (a void's cloak) is smoothed as any.
bool IsThinStroke(ivec2 here, ivec2 last, Neighbours around)
{
    return (EndsWithin(around.w, here + ivec2(-2, 0), last) && EndsWithin(around.e, here + ivec2(2, 0), last)) ||
           (EndsWithin(around.s, here + ivec2(0, -2), last) && EndsWithin(around.n, here + ivec2(0, 2), last));
}

vec4 Shade()
{
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 last = size - 1;
    ivec2 here = ivec2(uv * vec2(size));
    vec2 texel = 1.0 / vec2(size);
    vec4 middle = PixelAt(here, last);
    Neighbours around = NeighboursOf(here, last);
    // An outline is a line a pixel or two wide, and the corners often put the edge's direction across it, so that
    // the taps land on the surface or the sky beside it: blended, its pixels would lighten at some steps and not at
    // others, and the line would break into dashes. Its pixels are kept as drawn, but for specks; the pixels beside
    // the line smooth its stairs from outside.
    if (IsOutlineMark(middle.a))
        return OutlinePixel(middle, around);
    bool isLineArt = IsLineArtMark(middle.a);
    middle = WithLineArtWhole(middle);
    Corners luma = CornersOf(middle, around.nw, around.ne, around.sw, around.se);
    if (IsFlat(luma, 1.0))
        return middle;
    if (isLineArt && IsThinStroke(here, last, around))
        return middle;

    vec2 along = vec2(-((luma.nw + luma.ne) - (luma.sw + luma.se)), (luma.nw + luma.sw) - (luma.ne + luma.se));
    float reduce = max((luma.nw + luma.ne + luma.sw + luma.se) * 0.25 * _Tuning.w, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
    along = clamp(along * scale, vec2(-_Tuning.z), vec2(_Tuning.z)) * texel * 0.25;

    vec4 blended = 0.5 * (texture(_MainTex, uv - along) + texture(_MainTex, uv + along));
    // A blend of whole pixels and marked ones is whole.
    if (blended.a >= LineArtMark)
        blended.a = 1.0;
    float lumaBlended = Brightness(blended);
    return lumaBlended < luma.least || lumaBlended > luma.most ? mix(middle, blended, 0.5) : blended;
}
