uniform vec4 _Tuning;
vec4 PixelAt(ivec2 place, ivec2 last) { return texelFetch(_MainTex, clamp(place, ivec2(0), last), 0); }
float LumaAt(ivec2 place, ivec2 last) { return Luminance(PixelAt(place, last).rgb); }
vec4 Shade()
{
    ivec2 size = textureSize(_MainTex, 0);
    ivec2 last = size - 1;
    ivec2 here = ivec2(uv * vec2(size));
    vec2 texel = 1.0 / vec2(size);
    vec4 middle = PixelAt(here, last);
    float lumaM = Luminance(middle.rgb);
    float lumaNW = LumaAt(here + ivec2(-1, 1), last);
    float lumaNE = LumaAt(here + ivec2(1, 1), last);
    float lumaSW = LumaAt(here + ivec2(-1, -1), last);
    float lumaSE = LumaAt(here + ivec2(1, -1), last);
    float lumaMin = min(lumaM, min(min(lumaNW, lumaNE), min(lumaSW, lumaSE)));
    float lumaMax = max(lumaM, max(max(lumaNW, lumaNE), max(lumaSW, lumaSE)));
    if (lumaMax - lumaMin < max(_Tuning.y, lumaMax * _Tuning.x))
        return middle;

    vec2 along = vec2(-((lumaNW + lumaNE) - (lumaSW + lumaSE)), (lumaNW + lumaSW) - (lumaNE + lumaSE));
    float reduce = max((lumaNW + lumaNE + lumaSW + lumaSE) * 0.25 * _Tuning.w, 1.0 / 128.0);
    float scale = 1.0 / (min(abs(along.x), abs(along.y)) + reduce);
    along = clamp(along * scale, vec2(-_Tuning.z), vec2(_Tuning.z)) * texel;

    vec4 inner = 0.5 * (texture(_MainTex, uv - along / 6.0) + texture(_MainTex, uv + along / 6.0));
    vec4 outer = 0.5 * inner + 0.25 * (texture(_MainTex, uv - along * 0.5) + texture(_MainTex, uv + along * 0.5));
    float lumaOuter = Luminance(outer.rgb);
    return lumaOuter < lumaMin || lumaOuter > lumaMax ? inner : outer;
}
