// What every shader's Shade() can read and call; a mesh shader's preamble follows this one.
precision highp float;
precision highp sampler2D;
uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform sampler2D _Backdrop;
in vec4 color;
in vec2 uv;
in vec2 uv2;
out vec4 result;
float Luminance(vec3 rgb) { return dot(rgb, vec3(0.299, 0.587, 0.114)); }
vec2 BackdropUv() { return gl_FragCoord.xy / vec2(textureSize(_Backdrop, 0)); }
