uniform sampler2D _MaskTex;
const float Softness = 0.15;
vec4 Shade()
{
    float cover = _Color.a;
    if (textureSize(_MaskTex, 0).x > 1)
        cover = clamp((cover * (1.0 + Softness) - texture(_MaskTex, uv).r) / Softness, 0.0, 1.0);
    return vec4(_Color.rgb, 1.0) * cover;
}
