uniform vec4 _MonoColor;
vec4 Shade()
{
    float shade = Luminance(textureLod(_Backdrop, BackdropUv(), 0.0).rgb);
    return vec4(min(shade * 2.0 * _MonoColor.rgb, 1.0), 1.0) * _MonoColor.a;
}
