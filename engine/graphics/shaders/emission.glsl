uniform sampler2D _EmissionTex;
vec4 Shade()
{
    vec4 base = MainPicture() * color;
    return vec4(base.rgb + texture(_EmissionTex, uv).rgb * _EmissionColor.rgb * _EmissionColor.a * base.a, base.a);
}
