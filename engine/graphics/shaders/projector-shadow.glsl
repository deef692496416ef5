vec4 Shade()
{
#ifndef PROJECTION_PASS
    discard;
#endif
    if (projectorPosition.w <= 0.0)
        discard;
    vec3 inView = projectorPosition.xyz / projectorPosition.w;
    if (any(greaterThan(abs(inView), vec3(1.0))))
        discard;
    vec2 at = inView.xy * 0.5 + 0.5;
    float cover = textureSize(_MainTex, 0).x > 1 ? texture(_MainTex, at).a
                                                 : 1.0 - smoothstep(0.35, 1.0, length(inView.xy));
    return vec4(_Color.rgb, 1.0) * _Color.a * cover;
}
