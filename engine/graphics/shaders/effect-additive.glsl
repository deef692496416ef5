vec4 Shade()
{
    vec4 base = texture(_MainTex, uv) * color;
    return vec4(base.rgb, 0.0);
}
