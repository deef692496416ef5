uniform float _SlideValue;
uniform float _SubLine;
uniform float _Rarity;
float Band(float offset, float width) { return 1.0 - smoothstep(0.0, width, abs(offset)); }
vec4 Shade()
{
    float along = (uv.x + 1.0 - uv.y) * 0.5;
    float offset = along - mix(-0.15, 1.3, _SlideValue);
    float light = Band(offset, 0.1) + _SubLine * 0.7 * Band(offset + 0.17, 0.035);
    vec3 rainbow = 0.78 + 0.22 * cos(14.0 * along + vec3(0.0, 2.1, 4.2));
    vec3 tone = _Rarity > 3.5 ? rainbow : (_Rarity > 2.5 ? vec3(1.0, 0.9, 0.6) : vec3(0.85));
    return vec4(tone, 1.0) * texture(_MainTex, uv) * color * min(light, 1.0);
}
