// Whole numbers at full width: at the medium precision that a fragment program's whole numbers take unless told,
// a software device works out every place and offset of a tap in 16 bits and widens them again to read the pixel.
precision highp int;

// A part whose taps all fall inside the picture reads them as they are; one by the picture's edge reads the edge's
// pixels for those past it. The test costs a software device a little at every tap of every pixel.
#ifdef TAPS_INSIDE_PICTURE
vec4 PixelAt(ivec2 place, ivec2 last) { return texelFetch(_MainTex, place, 0); }
#else
vec4 PixelAt(ivec2 place, ivec2 last) { return texelFetch(_MainTex, clamp(place, ivec2(0), last), 0); }
#endif
float Brightness(vec4 pixel) { return Luminance(pixel.rgb) + (1.0 - pixel.a); }
// The line art's pixels leave the pass whole, as the outline's do, and are judged as whole.
vec4 WithLineArtWhole(vec4 pixel) { return IsLineArtMark(pixel.a) ? vec4(pixel.rgb, 1.0) : pixel; }

// The brightness of a pixel and of its four corners, by which the edge pass judges whether an edge runs there.
struct Corners {
    float middle, nw, ne, sw, se;
    float least, most;
};

Corners CornersOf(vec4 middle, vec4 nw, vec4 ne, vec4 sw, vec4 se)
{
    Corners corners = Corners(Brightness(middle), Brightness(nw), Brightness(ne), Brightness(sw), Brightness(se), 0.0,
                              0.0);
    corners.least = min(corners.middle, min(min(corners.nw, corners.ne), min(corners.sw, corners.se)));
    corners.most = max(corners.middle, max(max(corners.nw, corners.ne), max(corners.sw, corners.se)));
    return corners;
}

// The least contrast of an edge between two brightnesses, by the brighter.
float EdgeContrast(float one, float other) { return max(_Tuning.y, max(one, other) * _Tuning.x); }

// Whether the contrast round the pixel is too faint for an edge, with its least contrast `share` times as large.
bool IsFlat(Corners corners, float share)
{
    return corners.most - corners.least < EdgeContrast(corners.least, corners.most) * share;
}
