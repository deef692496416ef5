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
#ifdef ENGINE_LAYERED
uniform highp sampler2DArray _MainTex;
// The share of its layer that the picture takes from the lower left corner, by which the pixels multiply its own
// texture coordinates: taken times the layer's side, a power of two, they give the texels that alone it gives.
flat out vec2 extent;
// The size packed by PictureStack::PackedSize.
const float SizePacking = 512.0;
#endif
#ifdef ENGINE_PLACES_VERTICES
void Place();
#endif
void main()
{
    vec4 straight = inColor * _Color;
    color = vec4(straight.rgb * straight.a, straight.a);
    uv = inUv;
    uv2 = inUv2;
#ifdef ENGINE_LAYERED
    float height = floor(inUv2.y / SizePacking);
    extent = vec2(inUv2.y - height * SizePacking, height) / vec2(textureSize(_MainTex, 0).xy);
#endif
    gl_Position = inPosition;
#ifdef ENGINE_PLACES_VERTICES
    Place();
#endif
}
