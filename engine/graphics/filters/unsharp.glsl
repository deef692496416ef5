uniform sampler2D _BlurTex;
uniform float _Intensity;
uniform float _Threshold;
vec4 Shade()
{
    vec4 picture = texture(_MainTex, uv);
    vec3 difference = picture.rgb - texture(_BlurTex, uv).rgb;
    vec3 kept = step(vec3(_Threshold), abs(difference));
    return vec4(clamp(picture.rgb + difference * kept * _Intensity, 0.0, picture.a), picture.a);
}
