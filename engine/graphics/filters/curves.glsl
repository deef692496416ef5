// Whole numbers at full width: at medium precision a software device works out the place that each channel reads in
// the ramp in 16 bits and widens it again.
precision highp int;
uniform sampler2D _RampTex;
uniform float _Saturation;
float Bend(float value, int channel)
{
    return texelFetch(_RampTex, ivec2(int(round(clamp(value, 0.0, 1.0) * 255.0)), 0), 0)[channel];
}
vec4 Shade()
{
    vec4 picture = texture(_MainTex, uv);
    if (picture.a <= 0.0)
        return vec4(0.0);
    vec3 straight = picture.rgb / picture.a;
    straight = mix(vec3(Luminance(straight)), straight, _Saturation);
    vec3 bent = vec3(Bend(straight.r, 0), Bend(straight.g, 1), Bend(straight.b, 2));
    return vec4(bent * picture.a, picture.a);
}
