uniform sampler2D _DepthTex;
uniform vec4 _Reproject0;
uniform vec4 _Reproject1;
uniform vec4 _Reproject2;
uniform vec4 _Reproject3;
uniform vec4 _View;
uniform vec4 _Planes;
uniform vec4 _Smear;
const int Taps = 8;
vec4 Shade()
{
#ifdef SMEAR_BY_DEPTH
    float distance_ = mix(_Planes.y, _Planes.x, texture(_DepthTex, uv).r);
#else
    float distance_ = _Planes.z;
#endif
    vec2 across = (uv * 2.0 - 1.0) * _View.xy * mix(1.0, distance_, _View.z);
    vec4 then = mat4(_Reproject0, _Reproject1, _Reproject2, _Reproject3) * vec4(across, distance_, 1.0);
    vec2 thenUv = then.w > 0.0 ? then.xy / then.w * 0.5 + 0.5 : uv;
    vec2 velocity = (uv - thenUv) * _Smear.x;
    float longest = _Smear.y;
    float pixels = length(velocity * vec2(textureSize(_MainTex, 0)));
    if (pixels > longest)
        velocity *= longest / pixels;
    vec4 sum = vec4(0.0);
    for (int tap = 0; tap < Taps; ++tap)
        sum += texture(_MainTex, uv + velocity * (float(tap) / float(Taps - 1) - 0.5));
    return sum / float(Taps);
}
