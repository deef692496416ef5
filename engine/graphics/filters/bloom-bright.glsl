uniform float _Threshold;
vec4 Shade()
{
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec3 sum = texture(_MainTex, uv + texel * vec2(-1.0, -1.0)).rgb + texture(_MainTex, uv + texel * vec2(1.0, -1.0)).rgb
        + texture(_MainTex, uv + texel * vec2(-1.0, 1.0)).rgb + texture(_MainTex, uv + texel * vec2(1.0, 1.0)).rgb;
    return vec4(max(sum * 0.25 - _Threshold, 0.0), 1.0);
}
