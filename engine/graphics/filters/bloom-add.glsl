// Whole numbers at full width: at medium precision a software device works out the place of the pixel it fetches in
// 16 bits and widens it again.
precision highp int;
uniform sampler2D _BloomTex;
uniform float _Intensity;
vec4 Shade()
{
    ivec2 size = textureSize(_MainTex, 0);
    vec4 picture = texelFetch(_MainTex, min(ivec2(uv * vec2(size)), size - 1), 0);
    vec3 lit = picture.rgb + texture(_BloomTex, uv).rgb * _Intensity;
    float alpha = clamp(max(picture.a, max(lit.r, max(lit.g, lit.b))), 0.0, 1.0);
    return vec4(min(lit, vec3(alpha)), alpha);
}
