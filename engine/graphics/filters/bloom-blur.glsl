uniform vec4 _Direction;
vec4 Shade()
{
    vec2 near = _Direction.xy * 1.3846153846;
    vec2 far = _Direction.xy * 3.2307692308;
    return texture(_MainTex, uv) * 0.2270270270
        + (texture(_MainTex, uv + near) + texture(_MainTex, uv - near)) * 0.3162162162
        + (texture(_MainTex, uv + far) + texture(_MainTex, uv - far)) * 0.0702702703;
}
