// How many other marked pixels at most may lie within two pixels of a marked one for it to be a speck.
const float SpeckMarks = 2.0;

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

// The four pixels two away across and up, which both the speck rule and the stroke rule ask about.
struct Beyond {
    vec4 w, e, s, n;
};

Beyond BeyondOf(ivec2 here, ivec2 last)
{
    return Beyond(PixelAt(here + ivec2(-2, 0), last), PixelAt(here + ivec2(2, 0), last),
                  PixelAt(here + ivec2(0, -2), last), PixelAt(here + ivec2(0, 2), last));
}

float Marked(vec4 pixel) { return IsOutlineMark(pixel.a) ? 1.0 : 0.0; }

// The neighbours' marks by their place: marks[x + 1][y + 1].
mat3 MarksOf(Neighbours around)
{
    return mat3(Marked(around.sw), Marked(around.w), Marked(around.nw), Marked(around.s), 0.0, Marked(around.n),
                Marked(around.se), Marked(around.e), Marked(around.ne));
}

// Whether a mark at (x, y), two away from here, joins a marked neighbour: a line runs on through it, where slivers
// with a pixel's gap between them are each a speck of their own.
float Joined(mat3 marks, int x, int y)
{
    float joined = 0.0;
    for (int nx = -1; nx <= 1; ++nx) {
        for (int ny = -1; ny <= 1; ++ny)
            joined = max(joined, abs(x - nx) <= 1 && abs(y - ny) <= 1 ? marks[nx + 1][ny + 1] : 0.0);
    }
    return joined;
}

// The outline pixels two away from here that join a marked neighbour: how many, and their places added up, which
// for one alone is its place.
struct TwoAway {
    float count;
    vec2 places;
};

void AddTwoAway(inout TwoAway two, vec4 pixel, mat3 marks, int x, int y)
{
    float joined = Marked(pixel) * Joined(marks, x, y);
    two.count += joined;
    two.places += joined * vec2(x, y);
}

TwoAway MarkedTwoAway(ivec2 here, ivec2 last, Beyond beyond, mat3 marks)
{
    TwoAway two = TwoAway(0.0, vec2(0.0));
    AddTwoAway(two, beyond.w, marks, -2, 0);
    AddTwoAway(two, beyond.e, marks, 2, 0);
    AddTwoAway(two, beyond.s, marks, 0, -2);
    AddTwoAway(two, beyond.n, marks, 0, 2);
    for (int step = -1; step <= 1; step += 2) {
        AddTwoAway(two, PixelAt(here + ivec2(-2, step), last), marks, -2, step);
        AddTwoAway(two, PixelAt(here + ivec2(2, step), last), marks, 2, step);
        AddTwoAway(two, PixelAt(here + ivec2(step, -2), last), marks, step, -2);
        AddTwoAway(two, PixelAt(here + ivec2(step, 2), last), marks, step, 2);
    }
    for (int y = -2; y <= 2; y += 4) {
        AddTwoAway(two, PixelAt(here + ivec2(-2, y), last), marks, -2, y);
        AddTwoAway(two, PixelAt(here + ivec2(2, y), last), marks, 2, y);
    }
    return two;
}

// Whether a chain of outline that reaches two away from here at `place` runs on past it: whether one of the three
// pixels beyond it, one further out, is marked. Each joins the mark at `place`.
bool RunsOnPast(ivec2 here, ivec2 last, ivec2 place)
{
    ivec2 outwards = ivec2(abs(place.x) == 2 ? sign(place.x) : 0, abs(place.y) == 2 ? sign(place.y) : 0);
    ivec2 next = here + place + outwards;
    // Beyond a corner of the square the three are the corner's own and the two beside it on the next ring; beyond a
    // side, the pixel straight out and those above and below it, or either side of it.
    bool corner = outwards.x != 0 && outwards.y != 0;
    ivec2 oneSide = corner ? ivec2(0, -outwards.y) : outwards.yx;
    ivec2 otherSide = corner ? ivec2(-outwards.x, 0) : -outwards.yx;
    float marks = Marked(PixelAt(next, last)) + Marked(PixelAt(next + oneSide, last)) +
                  Marked(PixelAt(next + otherSide, last));
    return marks > 0.0;
}

// What a speck's neighbours add up to: the pixels that are no outline's, and how many are.
void AddUnmarked(vec4 pixel, inout vec4 sum, inout float count)
{
    bool unmarked = !IsOutlineMark(pixel.a);
    sum += unmarked ? pixel : vec4(0.0);
    count += unmarked ? 1.0 : 0.0;
}

// Whether a marked pixel is no line but a speck: a sliver of an outline's hull, where it shows between two layers or
// through a crease narrower than a pixel (a lapel over a collar, an obi over the kimono), which drawn alone, in chains
// of up to four or in rows of such chains a pixel apart dots the figure. Marks two away count only where they join a
// marked neighbour. Every pixel of a line a pixel wide but the last two at either end has four others at least within
// two pixels, whatever its slope; a pixel with no more than `SpeckMarks` is a speck. One with a single mark more, two
// away, is either the middle of a chain of four or a line's last but one, which no five pixels square can tell apart:
// the line runs on past that mark, and the chain does not. So of a line's end only its last pixel goes.
bool IsSpeck(ivec2 here, ivec2 last, float marks, TwoAway twoAway)
{
    bool runsOn = RunsOnPast(here, last, ivec2(twoAway.places));
    return marks <= SpeckMarks || (marks == SpeckMarks + 1.0 && twoAway.count == 1.0 && !runsOn);
}

// A speck takes the colour of the pixels round it, as if the sliver were not there; the rest of an outline is kept
// as drawn, made whole again.
vec4 OutlinePixel(ivec2 here, ivec2 last, vec4 middle, Neighbours around, TwoAway twoAway)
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
    bool isSpeck = IsSpeck(here, last, 8.0 - unmarked + twoAway.count, twoAway);
    return isSpeck ? sum / unmarked : vec4(middle.rgb, 1.0);
}

// Whether the line art ends within two pixels of here one way: at the neighbour that way, or at the pixel beyond.
bool EndsWithin(vec4 next, vec4 beyond)
{
    bool nextIsLineArt = IsLineArtMark(next.a);
    bool beyondIsLineArt = IsLineArtMark(beyond.a);
    return !nextIsLineArt || !beyondIsLineArt;
}

// A pixel of line art whose stroke runs on no more than a pixel past it either way, across or up: the whole of a
// stroke two pixels wide (a lash, a pupil's rim, the nose at most distances), and the middle of one three wide, whose
// sides are smoothed. Such a pixel is kept as drawn, and smoothed only from outside as an outline is; a wide dark
// surface (a void's cloak) is smoothed as any.
bool IsThinStroke(Neighbours around, Beyond beyond)
{
    bool endsWest = EndsWithin(around.w, beyond.w);
    bool endsEast = EndsWithin(around.e, beyond.e);
    bool endsSouth = EndsWithin(around.s, beyond.s);
    bool endsNorth = EndsWithin(around.n, beyond.n);
    return (endsWest && endsEast) || (endsSouth && endsNorth);
}

// Whether, one way from here, an outline lies within two pixels: at the neighbour, or past a neighbour of the same
// surface.
bool OutlineWithin(vec4 middle, vec4 next, vec4 beyond)
{
    float here = Brightness(middle);
    float along = Brightness(next);
    bool nextMarked = IsOutlineMark(next.a);
    bool beyondMarked = IsOutlineMark(beyond.a);
    bool sameSurface = abs(here - along) < EdgeContrast(here, along);
    return nextMarked || (beyondMarked && sameSurface);
}

// Whether, the other way, the stroke that here belongs to ends within two pixels at an edge to something darker:
// at the neighbour, or past a neighbour of the same surface.
bool DarkensWithin(vec4 middle, vec4 next, vec4 beyond)
{
    float here = Brightness(middle);
    float along = Brightness(next);
    float past = Brightness(beyond);
    bool edgeAtNext = abs(here - along) >= EdgeContrast(here, along);
    bool edgePast = here - past >= EdgeContrast(here, past);
    return edgeAtNext ? along < here : edgePast;
}

bool IsPinched(vec4 middle, vec4 towardsNext, vec4 towardsBeyond, vec4 awayNext, vec4 awayBeyond)
{
    bool outlineTowards = OutlineWithin(middle, towardsNext, towardsBeyond);
    bool darkensAway = DarkensWithin(middle, awayNext, awayBeyond);
    return outlineTowards && darkensAway;
}

// A bright stroke up to two pixels wide that runs along an outline, with darker pixels on its other side (a gold trim
// on a lapel's edge, a blade between its two lines), across or up. The pixels beside an outline smooth its stairs;
// but the taps of such a stroke's pixels, followed along an edge that slants across it, land on the outline one way
// and past the stroke's other edge the other, and blended, the stroke dims to a broken line of half tones. Such a
// pixel is kept as drawn, as a thin stroke of line art is, and the middle of one three wide, whose sides are smoothed.
// A band that steps from the outline up to a brighter surface (a shaded rim) is smoothed as before.
bool IsStrokeBesideOutline(vec4 middle, Neighbours around, Beyond beyond)
{
    bool fromWest = IsPinched(middle, around.w, beyond.w, around.e, beyond.e);
    bool fromEast = IsPinched(middle, around.e, beyond.e, around.w, beyond.w);
    bool fromSouth = IsPinched(middle, around.s, beyond.s, around.n, beyond.n);
    bool fromNorth = IsPinched(middle, around.n, beyond.n, around.s, beyond.s);
    return fromWest || fromEast || fromSouth || fromNorth;
}

// The smoothed pixel where an edge runs: two pixels' worth blended along the edge's direction.
vec4 Smoothed(vec4 middle, Corners luma, vec2 texel)
{
    vec2 along = vec2(-((luma.nw + luma.ne) - (luma.sw + luma.se)), (luma.nw + luma.sw) - (luma.ne + luma.se));
    float reduce = max((luma.nw + luma.ne + luma.sw + luma.se) * 0.25 * _Tuning.w, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
    along = clamp(along * scale, vec2(-_Tuning.z), vec2(_Tuning.z)) * texel * 0.25;

    vec4 blended = 0.5 * (texture(_MainTex, uv - along) + texture(_MainTex, uv + along));
    // A blend of whole pixels and marked ones is whole.
    blended.a = blended.a >= LineArtMark ? 1.0 : blended.a;
    float lumaBlended = Brightness(blended);
    bool pastTheRange = lumaBlended < luma.least || lumaBlended > luma.most;
    return pastTheRange ? mix(middle, blended, 0.5) : blended;
}

// Every rule is worked out for every pixel and the answer chosen at the end, with no branch: a software device shades
// a group of pixels in step, working through both ways of every branch, and pays besides for keeping each branch's
// values apart.
vec4 Shade()
{
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 last = size - 1;
    ivec2 here = ivec2(uv * vec2(size));
    // The size of a pixel is worked out at medium precision, as the pass always took it: at full precision the taps
    // along an edge move by a few thousandths of a pixel, and some blended pixels by a level or two.
    mediump ivec2 mediumSize = size;
    vec2 texel = 1.0 / vec2(mediumSize);
    vec4 drawn = PixelAt(here, last);
    Neighbours around = NeighboursOf(here, last);
    Beyond beyond = BeyondOf(here, last);
    // An outline is a line a pixel or two wide, and the corners often put the edge's direction across it, so that
    // the taps land on the surface or the sky beside it: blended, its pixels would lighten at some steps and not at
    // others, and the line would break into dashes. Its pixels are kept as drawn, but for specks; the pixels beside
    // the line smooth its stairs from outside.
    bool isOutline = IsOutlineMark(drawn.a);
    vec4 outline = OutlinePixel(here, last, drawn, around, MarkedTwoAway(here, last, beyond, MarksOf(around)));
    bool isLineArt = IsLineArtMark(drawn.a);
    vec4 middle = WithLineArtWhole(drawn);
    Corners luma = CornersOf(middle, around.nw, around.ne, around.sw, around.se);
    bool isThin = IsThinStroke(around, beyond);
    bool isThinStroke = isLineArt && isThin;
    bool isStrokeBesideOutline = IsStrokeBesideOutline(middle, around, beyond);
    bool isKept = IsFlat(luma, 1.0) || isThinStroke || isStrokeBesideOutline;
    vec4 smoothed = Smoothed(middle, luma, texel);
    return isOutline ? outline : (isKept ? middle : smoothed);
}
