// What the passes that draw only round the glow's light share: the box round it, found in its lit tiles.
uniform highp sampler2D _GlowTiles;
const float GlowTileSize = 8.0;
const float NoLight = 254.5;
// The box round all the light of the glow, in its pixels: from its first lit pixel to past its last, or none.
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
// Puts the quad's corner on the lit box widened by `widen` pixels of the glow on each side, in pixels of the target,
// which has `perGlowPixel` of them to a pixel of the glow and `size` in all. Without light the quad has no area and
// draws nothing.
void PlaceOnLitBox(vec2 widen, vec2 perGlowPixel, vec2 size)
{
    vec2 first;
    vec2 end;
    if (!FindLitBox(first, end)) {
        gl_Position = vec4(0.0, 0.0, 0.0, 1.0);
        return;
    }
    vec2 low = max(floor((first - widen) * perGlowPixel), vec2(0.0));
    vec2 high = min(ceil((end + widen) * perGlowPixel), size);
    uv = mix(low, high, inUv2) / size;
    gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
}
