uniform sampler2D _DissolveTex;
uniform float _Dissolve;
uniform vec4 _EdgeColor;
uniform float _EdgeWidth;
vec4 Shade()
{
    float noise = texture(_DissolveTex, uv).r;
    if (noise < _Dissolve * 1.001)
        discard;
    vec4 shaded = ToonShade(MainPicture() * color);
    float edge = 1.0 - smoothstep(0.0, max(_EdgeWidth, 0.0001), noise - _Dissolve);
    return vec4(mix(shaded.rgb, _EdgeColor.rgb * shaded.a, edge * _EdgeColor.a * step(0.0001, _Dissolve)), shaded.a);
}
