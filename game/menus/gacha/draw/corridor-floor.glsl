uniform float _index_color1;
uniform float _index_color2;
uniform vec4 _BlueColor;
uniform vec4 _GreenColor;
vec4 Shade()
{
    vec4 tint = _index_color1 > 0.5 ? _BlueColor : (_index_color2 > 0.5 ? _GreenColor : _Color);
    return ToonShade(texture(_MainTex, uv) * vec4(tint.rgb, 1.0));
}
