float LumaAt(vec2 place) { return Luminance(texture(_MainTex, place).rgb); }
vec4 Shade()
{
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    float up = LumaAt(uv + vec2(0.0, texel.y));
    float down = LumaAt(uv - vec2(0.0, texel.y));
    float left = LumaAt(uv - vec2(texel.x, 0.0));
    float right = LumaAt(uv + vec2(texel.x, 0.0));
    vec2 normal = vec2(up - down, right - left);
    if (length(normal) < 1.0 / 16.0)
        return texture(_MainTex, uv);
    vec2 along = normalize(normal) * texel;
    return (texture(_MainTex, uv) * 2.0 + texture(_MainTex, uv + along) + texture(_MainTex, uv - along)
        + texture(_MainTex, uv + along * 0.5) + texture(_MainTex, uv - along * 0.5)) / 6.0;
}
