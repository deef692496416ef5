uniform vec4 _UpDir;
uniform vec4 _HighLightDir;
uniform vec4 _HighLightColor;
uniform float _HighLightWidth;
vec4 Shade()
{
    vec4 shaded = ToonShade(MainPicture() * color);
    vec3 normal = normalize(worldNormal);
    vec3 across = normalize(_HighLightDir.xyz - dot(_HighLightDir.xyz, _UpDir.xyz) * _UpDir.xyz + vec3(1e-6));
    float band = smoothstep(1.0 - max(_HighLightWidth, 0.001), 1.0, dot(normal, across));
    return vec4(shaded.rgb + _HighLightColor.rgb * _HighLightColor.a * band * shaded.a, shaded.a);
}
