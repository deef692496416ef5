vec4 Shade()
{
    vec4 base = MainPicture() * color;
#ifdef ALPHA_CUTOUT
    if (base.a < 0.5)
        discard;
#endif
    float facing = dot(normalize(worldNormal), engineLightDirection) * 0.5 + 0.5;
    float lit = dot(engineLightDirection, engineLightDirection) == 0.0 ? 0.0 : step(0.5, facing);
    vec3 tint = mix(_ShadowColor.rgb, _LightColor.rgb * engineLightColor, lit);
    return vec4(base.rgb * tint + _EmissionColor.rgb * base.a, base.a);
}
