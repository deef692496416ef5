vec4 Shade()
{
    vec4 texel = texture(_MainTex, uv);
    return vec4(vec3(Luminance(texel.rgb)), texel.a) * color;
}
