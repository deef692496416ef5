// Pictures and texts come in screen space already, their colours straight.
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec2 inUv2;
uniform vec4 _Color;
#ifdef ENGINE_ONE_COLOR
flat out vec4 color;
#else
out vec4 color;
#endif
out vec2 uv;
out vec2 uv2;
#ifdef ENGINE_PLACES_VERTICES
void Place();
#endif
void main()
{
    vec4 straight = inColor * _Color;
    color = vec4(straight.rgb * straight.a, straight.a);
    uv = inUv;
    uv2 = inUv2;
    gl_Position = inPosition;
#ifdef ENGINE_PLACES_VERTICES
    Place();
#endif
}
