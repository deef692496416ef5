// The pixel and pairs of reads round it along _Direction, a pixel's step: x of each pair its distance in pixels, y its
// weight. A pass of one round reads its two pairs alone, a wider one five. Written out, since a software device runs
// a loop over a table far slower than straight lines.
uniform vec4 _Direction;
uniform float _Middle;
uniform vec4 _Pairs01;
#ifdef BLUR_WIDE
uniform vec4 _Pairs23;
uniform vec4 _Pair4;
#endif
vec4 Pair(vec2 pair)
{
    vec2 along = _Direction.xy * pair.x;
    return (texture(_MainTex, uv + along) + texture(_MainTex, uv - along)) * pair.y;
}
vec4 Shade()
{
    vec4 sum = texture(_MainTex, uv) * _Middle + Pair(_Pairs01.xy) + Pair(_Pairs01.zw);
#ifdef BLUR_WIDE
    sum += Pair(_Pairs23.xy) + Pair(_Pairs23.zw) + Pair(_Pair4.xy);
#endif
    return sum;
}
