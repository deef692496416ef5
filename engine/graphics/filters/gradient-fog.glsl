uniform sampler2D _RampTex;
uniform sampler2D _DepthTex;
uniform vec4 _Planes;
uniform vec4 _Range;
vec4 Shade()
{
    vec4 picture = texture(_MainTex, uv);
    float distance_ = mix(_Range.x, _Range.y, uv.y);
    if (_Planes.z > 0.5)
        distance_ = mix(_Planes.y, _Planes.x, texture(_DepthTex, uv).r);
    float place = clamp((distance_ - _Range.x) / max(_Range.y - _Range.x, 0.0001), 0.0, 1.0);
    vec4 fog = texelFetch(_RampTex, ivec2(int(round(place * 255.0)), 0), 0);
    return picture * (1.0 - fog.a) + fog;
}
