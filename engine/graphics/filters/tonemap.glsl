uniform float _Exposure;
// The filmic curve at the white point, worked out once for the pass.
uniform float _WhiteLevel;
vec3 Filmic(vec3 x)
{
    const float A = 0.22, B = 0.30, C = 0.10, D = 0.20, E = 0.01, F = 0.30;
    return ((x * (A * x + C * B) + D * E) / (x * (A * x + B) + D * F)) - E / F;
}
vec4 Shade()
{
    vec4 picture = texture(_MainTex, uv);
    if (picture.a <= 0.0)
        return vec4(0.0);
    vec3 light = picture.rgb / picture.a * _Exposure;
#if defined(TONE_FILMIC)
    vec3 mapped = Filmic(light) / _WhiteLevel;
#elif defined(TONE_REINHARD)
    vec3 mapped = light / (1.0 + light);
#else
    vec3 mapped = 1.0 - exp(-light);
#endif
    return vec4(clamp(mapped, 0.0, 1.0) * picture.a, picture.a);
}
