vec4 Shade()
{
    vec4 base = MainPicture() * color;
    return vec4(base.rgb, 0.0);
}
