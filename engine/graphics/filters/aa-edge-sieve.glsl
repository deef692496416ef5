// The pixels that the edge pass keeps as they are, or, for line art, made whole: no outline's, with too faint a
// contrast round them for an edge. It takes them a hair short of where the pass would, so that no rounding of its own
// keeps a pixel that the pass smooths; the rest it leaves to the pass. A wide surface drawn as line art (an unlit sky)
// is judged as the pass judges it, so that its pixels too cost the pass nothing where no edge runs.
const float SieveShare = 0.999;

vec4 Shade()
{
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 last = size - 1;
    ivec2 here = ivec2(uv * vec2(size));
    vec4 drawn = PixelAt(here, last);
    vec4 middle = WithLineArtWhole(drawn);
    Corners luma = CornersOf(middle, PixelAt(here + ivec2(-1, 1), last), PixelAt(here + ivec2(1, 1), last),
                             PixelAt(here + ivec2(-1, -1), last), PixelAt(here + ivec2(1, -1), last));
    if (IsOutlineMark(drawn.a) || !IsFlat(luma, SieveShare))
        discard;
    return middle;
}
