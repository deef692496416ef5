uniform float _Intensity;
vec4 Shade()
{
    vec3 glow = texture(_MainTex, uv).rgb * _Intensity;
    return vec4(glow, max(glow.r, max(glow.g, glow.b)));
}
