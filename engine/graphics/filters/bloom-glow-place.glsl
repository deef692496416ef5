// x, y: pixels of the view to a pixel of the glow; z, w: the view's size in pixels.
uniform vec4 _GlowToView;
uniform highp sampler2D _MainTex;
#ifdef GLOW_FROM_TILES
// A glow made at a quarter or a half of the view has too many pixels to read at each vertex: its lit tiles, the first
// and last lit column and row of each eight pixels square (bloom-lit-tiles.glsl), are read instead.
uniform highp sampler2D _GlowTiles;
const float GlowTileSize = 8.0;
const float NoLight = 254.5;
bool FindLitBox(out vec2 first, out vec2 end)
{
    ivec2 tiles = textureSize(_GlowTiles, 0);
    first = vec2(1.0e9);
    vec2 last = vec2(-1.0e9);
    for (int y = 0; y < tiles.y; ++y) {
        for (int x = 0; x < tiles.x; ++x) {
            vec4 lit = floor(texelFetch(_GlowTiles, ivec2(x, y), 0) * 255.0 + 0.5);
            if (lit.x > NoLight)
                continue;
            vec2 origin = vec2(x, y) * GlowTileSize;
            first = min(first, origin + lit.xz);
            last = max(last, origin + lit.yw);
        }
    }
    end = last + 1.0;
    return last.x >= 0.0;
}
#else
bool IsLit(int x, int y)
{
    vec3 light = texelFetch(_MainTex, ivec2(x, y), 0).rgb;
    return max(light.r, max(light.g, light.b)) > 0.0;
}
// The first row from `from` on, a `step` at a time, that holds any light, or -1.
int FirstLitRow(int from, int step, ivec2 size)
{
    for (int y = from; y >= 0 && y < size.y; y += step) {
        for (int x = 0; x < size.x; ++x) {
            if (IsLit(x, y))
                return y;
        }
    }
    return -1;
}
// The first column from `from` on, a `step` at a time, with light between those rows.
int FirstLitColumn(int from, int step, int bottom, int top, int width)
{
    for (int x = from; x >= 0 && x < width; x += step) {
        for (int y = bottom; y <= top; ++y) {
            if (IsLit(x, y))
                return x;
        }
    }
    return -1;
}
// The box round all the light of the glow, in its pixels: from its first lit pixel to past its last, or none. The
// vertices read it from the glow itself: a software device runs this for a quad's few vertices on the thread that
// draws, which costs it less than a round trip to its drawing threads. The rows are read from each edge inwards up to
// the first lit one, and the columns between those, so that the reads are as many as the dark pixels round the light,
// or all of the glow where it holds none.
bool FindLitBox(out vec2 first, out vec2 end)
{
    ivec2 size = textureSize(_MainTex, 0);
    int bottom = FirstLitRow(0, 1, size);
    if (bottom < 0)
        return false;
    int top = FirstLitRow(size.y - 1, -1, size);
    int left = FirstLitColumn(0, 1, bottom, top, size.x);
    int right = FirstLitColumn(size.x - 1, -1, bottom, top, size.x);
    first = vec2(left, bottom);
    end = vec2(right, top) + 1.0;
    return true;
}
#endif
// Puts the quad's corner on the lit box, widened by a pixel of the glow on each side, in pixels of the view: the
// view's pixels beside the box still take in its rim as they read between the glow's pixels. Without light the quad
// has no area and draws nothing.
void Place()
{
    vec2 first;
    vec2 end;
    if (!FindLitBox(first, end)) {
        gl_Position = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    vec2 perGlowPixel = _GlowToView.xy;
    vec2 size = _GlowToView.zw;
    vec2 low = max(floor((first - 1.0) * perGlowPixel), vec2(0.0));
    vec2 high = min(ceil((end + 1.0) * perGlowPixel), size);
    uv = mix(low, high, inUv2) / size;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
