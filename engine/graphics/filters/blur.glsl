// Whole numbers at full width: at medium precision a software device counts the taps in 16 bits.
precision highp int;
uniform vec4 _Direction;
const float Weights[5] = float[](0.227027, 0.1945946, 0.1216216, 0.054054, 0.016216);
vec4 Shade()
{
    vec4 sum = texture(_MainTex, uv) * Weights[0];
    for (int tap = 1; tap < 5; ++tap) {
        vec2 offset = _Direction.xy * float(tap);
        sum += (texture(_MainTex, uv + offset) + texture(_MainTex, uv - offset)) * Weights[tap];
    }
    return sum;
}
