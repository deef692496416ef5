// Whole numbers at full width: at medium precision a software device works out the place that the pixel reads in
// the ramp in 16 bits and widens it again.
precision highp int;
uniform sampler2D _RampTex;
uniform sampler2D _DepthTex;
uniform vec4 _Planes;
// Where the fog starts and ends, and the distance between them.
uniform vec4 _Range;
vec4 Shade()
{
    vec4 picture = texture(_MainTex, uv);
#ifdef FOG_BY_DEPTH
    float distance_ = mix(_Planes.y, _Planes.x, texture(_DepthTex, uv).r);
#else
    float distance_ = mix(_Range.x, _Range.y, uv.y);
#endif
    float place = clamp((distance_ - _Range.x) / _Range.z, 0.0, 1.0);
    vec4 fog = texelFetch(_RampTex, ivec2(int(round(place * 255.0)), 0), 0);
    return picture * (1.0 - fog.a) + fog;
}
