uniform vec4 _Tuning;
// How far round a marked pixel the pass looks for the rest of its line, and how many other marked pixels there at
// most make it a speck.
const int SpeckReach = 2;
const float SpeckMarks = 2.0;
vec4 PixelAt(ivec2 place, ivec2 last) { return texelFetch(_MainTex, clamp(place, ivec2(0), last), 0); }
float Brightness(vec4 pixel) { return Luminance(pixel.rgb) + (1.0 - pixel.a); }
float BrightnessAt(ivec2 place, ivec2 last) { return Brightness(PixelAt(place, last)); }

// A marked pixel with no more than two other marked pixels within two of it is no line but a speck: a sliver of an
// outline's hull, where it shows between two layers or through a crease narrower than a pixel, which drawn alone or
// in dashes of two or three dots the figure. It takes the colour of the unmarked pixels next to it, as if the sliver
// were not there; a line a pixel wide has four marked pixels at least that near, but at its very ends.
vec4 OutlinePixel(vec4 middle, ivec2 here, ivec2 last)
{
    float marked = 0.0;
    vec4 sum = vec4(0.0);
    float unmarked = 0.0;
    for (int y = -SpeckReach; y <= SpeckReach; ++y) {
        for (int x = -SpeckReach; x <= SpeckReach; ++x) {
            vec4 pixel = PixelAt(here + ivec2(x, y), last);
            bool isMark = IsOutlineMark(pixel.a);
            bool isNext = abs(x) <= 1 && abs(y) <= 1;
            marked += isMark ? 1.0 : 0.0;
            sum += isNext && !isMark ? pixel : vec4(0.0);
            unmarked += isNext && !isMark ? 1.0 : 0.0;
        }
    }
    // The count holds the pixel itself.
    return marked <= SpeckMarks + 1.0 ? sum / unmarked : vec4(middle.rgb, 1.0);
}

bool IsLineArtAt(ivec2 place, ivec2 last) { return IsLineArtMark(PixelAt(place, last).a); }

// Whether the line art ends within the widest stroke's reach from here one way along `step`.
bool EndsWithin(ivec2 here, ivec2 step, ivec2 last)
{
    return !IsLineArtAt(here + step, last) || !IsLineArtAt(here + 2 * step, last) ||
           !IsLineArtAt(here + 3 * step, last);
}

// A pixel of a stroke no wider than three pixels, across or up: a lash, a pupil's rim, the nose. Such a stroke is
// kept as drawn, and smoothed only from outside as an outline is; a wide dark surface (a cloak) is smoothed as any.
bool IsThinStroke(ivec2 here, ivec2 last)
{
    return (EndsWithin(here, ivec2(-1, 0), last) && EndsWithin(here, ivec2(1, 0), last)) ||
           (EndsWithin(here, ivec2(0, -1), last) && EndsWithin(here, ivec2(0, 1), last));
}

vec4 Shade()
{
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 last = size - 1;
    ivec2 here = ivec2(uv * vec2(size));
    vec2 texel = 1.0 / vec2(size);
    vec4 middle = PixelAt(here, last);
    // An outline is a line a pixel or two wide, and the corners often put the edge's direction across it, so that
    // the taps land on the surface or the sky beside it: blended, its pixels would lighten at some steps and not at
    // others, and the line would break into dashes. Its pixels are kept as drawn, but for specks; the pixels beside
    // the line smooth its stairs from outside.
    if (IsOutlineMark(middle.a))
        return OutlinePixel(middle, here, last);
    bool isLineArt = IsLineArtMark(middle.a);
    middle.a = isLineArt ? 1.0 : middle.a;
    float lumaM = Brightness(middle);
    float lumaNW = BrightnessAt(here + ivec2(-1, 1), last);
    float lumaNE = BrightnessAt(here + ivec2(1, 1), last);
    float lumaSW = BrightnessAt(here + ivec2(-1, -1), last);
    float lumaSE = BrightnessAt(here + ivec2(1, -1), last);
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    if (lumaMax - lumaMin < max(_Tuning.y, lumaMax * _Tuning.x))
        return middle;
    if (isLineArt && IsThinStroke(here, last))
        return middle;

    vec2 along = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.25 * _Tuning.w, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
    along = clamp(along * scale, vec2(-_Tuning.z), vec2(_Tuning.z)) * texel * 0.25;

    vec4 blended = 0.5 * (texture(_MainTex, uv - along) + texture(_MainTex, uv + along));
    // A blend of whole pixels and marked ones is whole.
    if (blended.a >= LineArtMark)
        blended.a = 1.0;
    float lumaBlended = Brightness(blended);
    return lumaBlended < lumaMin || lumaBlended > lumaMax ? mix(middle, blended, 0.5) : blended;
}
