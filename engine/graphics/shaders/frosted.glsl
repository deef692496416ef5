uniform float _Radius;
vec4 Shade()
{
    vec2 reach = 0.5 * _Radius / vec2(textureSize(_Backdrop, 0));
    vec2 across = vec2(reach.x, -reach.y);
    vec2 centre = BackdropUv();
    float level = log2(max(_Radius, 1.0));
    vec3 sum = textureLod(_Backdrop, centre + reach, level).rgb + textureLod(_Backdrop, centre - reach, level).rgb
        + textureLod(_Backdrop, centre + across, level).rgb + textureLod(_Backdrop, centre - across, level).rgb;
    return vec4(sum * 0.25, 1.0) * color * texture(_MainTex, uv).a;
}
