// Whole numbers at full width: at the medium precision that a fragment program's whole numbers take unless told,
// a software device works out every place that a tile reads, and its first and last, in 16 bits.
precision highp int;
// For each tile of the glow, TileSize pixels square: the first and last column and row of it that hold any light, in
// whole pixels out of 255, or 255 for the first column where none does.
const int TileSize = 8;
vec4 Shade()
{
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 origin = ivec2(gl_FragCoord.xy) * TileSize;
    ivec2 first = ivec2(TileSize);
    ivec2 last = ivec2(-1);
    for (int y = 0; y < TileSize; ++y) {
        for (int x = 0; x < TileSize; ++x) {
            ivec2 at = origin + ivec2(x, y);
            if (at.x >= size.x || at.y >= size.y)
                continue;
            vec3 light = texelFetch(_MainTex, at, 0).rgb;
            if (max(light.r, max(light.g, light.b)) > 0.0) {
                first = min(first, ivec2(x, y));
                last = max(last, ivec2(x, y));
            }
        }
    }
    if (last.x < 0)
        return vec4(1.0, 0.0, 1.0, 0.0);
    return vec4(float(first.x), float(last.x), float(first.y), float(last.y)) / 255.0;
}
