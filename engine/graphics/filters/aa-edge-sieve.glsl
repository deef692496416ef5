// The pixels that the edge pass keeps as they are, or, for line art, made whole: no outline's, with too faint a
// contrast round them for an edge. It takes them a hair short of where the pass would, so that no rounding of its own
// keeps a pixel that the pass smooths; the rest it leaves to the pass. A wide surface drawn as line art (an unlit sky)
// is judged as the pass judges it, so that its pixels too cost the pass nothing where no edge runs.
const float SieveShare = 0.999;

// The picture is sampled at the nearest texel (the shader says so), and the taps lie on whole texels from this one, the
// picture's edge taking those past it: the same pixels as the pass fetches, for less.
#define TexelBeside(x, y) textureLodOffset(_MainTex, uv, 0.0, ivec2(x, y))

vec4 Shade()
{
    vec4 drawn = textureLod(_MainTex, uv, 0.0);
    vec4 middle = WithLineArtWhole(drawn);
    Corners luma =
        CornersOf(middle, TexelBeside(-1, 1), TexelBeside(1, 1), TexelBeside(-1, -1), TexelBeside(1, -1));
    if (IsOutlineMark(drawn.a) || !IsFlat(luma, SieveShare))
        discard;
    return middle;
}
