// What every shader's Shade() can read and call; a mesh shader's preamble follows this one.
precision highp float;
precision highp sampler2D;
uniform vec4 _Color;
#ifdef ENGINE_LAYERED
// A picture in a layer of a stack: the layer comes in the second coordinates, and the share of it that the picture
// takes from the vertices.
uniform highp sampler2DArray _MainTex;
flat in vec2 extent;
#else
uniform sampler2D _MainTex;
#endif
uniform sampler2D _Backdrop;
// Taken as it is where the batch has one colour: the same value, not interpolated at every pixel.
#ifdef ENGINE_ONE_COLOR
flat in vec4 color;
#else
in vec4 color;
#endif
in vec2 uv;
in vec2 uv2;
out vec4 result;
float Luminance(vec3 rgb) { return dot(rgb, vec3(0.299, 0.587, 0.114)); }
vec2 BackdropUv() { return gl_FragCoord.xy / vec2(textureSize(_Backdrop, 0)); }
// A view whose edge pass reads it draws its outlines' pixels with this cover, a step short of whole, so that the pass
// knows them from the surfaces beside them; the pass makes them whole again.
const float OutlineMark = 254.0 / 255.0;
bool IsOutlineMark(float cover) { return abs(cover - OutlineMark) < 0.5 / 255.0; }
// And its line art, drawn as surfaces of their own, with this cover: kept as drawn too, but never taken for a speck.
const float LineArtMark = 253.0 / 255.0;
bool IsLineArtMark(float cover) { return abs(cover - LineArtMark) < 0.5 / 255.0; }
