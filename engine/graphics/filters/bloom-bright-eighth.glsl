uniform float _Threshold;
vec3 Tap(vec2 texel, float x, float y)
{
    return texture(_MainTex, uv + texel * vec2(x, y)).rgb;
}
vec4 Shade()
{
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec3 sum = Tap(texel, -3.0, -3.0) + Tap(texel, -1.0, -3.0) + Tap(texel, 1.0, -3.0) + Tap(texel, 3.0, -3.0)
        + Tap(texel, -3.0, -1.0) + Tap(texel, -1.0, -1.0) + Tap(texel, 1.0, -1.0) + Tap(texel, 3.0, -1.0)
        + Tap(texel, -3.0, 1.0) + Tap(texel, -1.0, 1.0) + Tap(texel, 1.0, 1.0) + Tap(texel, 3.0, 1.0)
        + Tap(texel, -3.0, 3.0) + Tap(texel, -1.0, 3.0) + Tap(texel, 1.0, 3.0) + Tap(texel, 3.0, 3.0);
    return vec4(max(sum * 0.0625 - _Threshold, 0.0), 1.0);
}
