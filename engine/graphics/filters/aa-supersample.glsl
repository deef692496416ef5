vec4 Shade()
{
    vec2 half_ = 0.5 / vec2(textureSize(_MainTex, 0));
    vec4 middle = texture(_MainTex, uv);
    vec4 a = texture(_MainTex, uv + half_ * vec2(-1.0, 1.0));
    vec4 b = texture(_MainTex, uv + half_ * vec2(1.0, 1.0));
    vec4 c = texture(_MainTex, uv + half_ * vec2(-1.0, -1.0));
    vec4 d = texture(_MainTex, uv + half_ * vec2(1.0, -1.0));
    float lumas[4] = float[](Luminance(a.rgb), Luminance(b.rgb), Luminance(c.rgb), Luminance(d.rgb));
    float contrast = max(max(lumas[0], lumas[1]), max(lumas[2], lumas[3]))
        - min(min(lumas[0], lumas[1]), min(lumas[2], lumas[3]));
    if (contrast < 1.0 / 32.0)
        return middle;
    return (middle + a + b + c + d) / 5.0;
}
