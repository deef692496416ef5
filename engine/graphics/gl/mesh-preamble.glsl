// What every mesh shader's Shade() can call. Lights come as colours times intensities; the directional light's
// direction points towards it, and is 0 without one.
in vec3 worldPosition;
in vec3 worldNormal;
in vec4 worldTangent;
in vec4 projectorPosition;
uniform vec3 engineEye;
uniform vec2 engineClipPlanes;
uniform vec3 engineLightDirection;
uniform vec3 engineLightColor;
uniform int enginePointCount;
uniform vec4 enginePoints[4];
uniform vec3 enginePointColors[4];
uniform vec4 engineShadowColor;
uniform sampler2D _RampTex;
uniform vec4 _ShadowColor;
uniform vec4 _LightColor;
uniform vec4 _RimColor;
uniform float _RimPower;
uniform vec4 _EmissionColor;
uniform vec4 _Outline_Color;
uniform float _Outline_Width;
// Whether the outline and the line art mark their pixels for the view's edge pass (see OutlineMark, LineArtMark).
uniform bool engineMarksOutlines;

vec3 viewDirection;

vec3 DirectLight(vec3 normal)
{
    return engineLightColor * max(dot(normal, engineLightDirection), 0.0);
}

vec3 PointLights(vec3 normal)
{
    vec3 sum = vec3(0.0);
    for (int index = 0; index < enginePointCount; ++index) {
        vec3 towards = enginePoints[index].xyz - worldPosition;
        float fade = clamp(1.0 - length(towards) / enginePoints[index].w, 0.0, 1.0);
        sum += enginePointColors[index] * max(dot(normal, normalize(towards)), 0.0) * fade * fade;
    }
    return sum;
}

// Two tones, lit and shadowed, split where the ramp says (or halfway round without one), with a rim and emission.
// The device defines ENGINE_RAMP, ENGINE_POINT_LIGHTS and ENGINE_RIM only where a draw has them: a software device
// would otherwise work through the ramp's lookup, the lights' loop and the rim's power at every pixel, for nothing.
// For the same reason it defines ENGINE_PLAIN where the material has no main texture, whose read a shader then skips.
vec4 ToonShade(vec4 base)
{
    vec3 normal = normalize(worldNormal);
    float facing = dot(normal, engineLightDirection) * 0.5 + 0.5;
#ifdef ENGINE_RAMP
    float lit = texture(_RampTex, vec2(facing, 0.5)).r;
#else
    float lit = smoothstep(0.47, 0.53, facing);
#endif
    if (dot(engineLightDirection, engineLightDirection) == 0.0)
        lit = 0.0;
    vec3 tint = mix(_ShadowColor.rgb, _LightColor.rgb * engineLightColor, lit);
#ifdef ENGINE_POINT_LIGHTS
    tint += PointLights(normal);
#endif
    vec3 glow = _EmissionColor.rgb;
#ifdef ENGINE_RIM
    glow += _RimColor.rgb * pow(1.0 - max(dot(normal, viewDirection), 0.0), max(_RimPower, 0.01)) * _RimColor.a;
#endif
    return vec4(base.rgb * tint + glow * base.a, base.a);
}

// From 1 at the near plane's distance to 0 at the far one's.
float Nearness()
{
    float along = distance(worldPosition, engineEye);
    return 1.0 - clamp((along - engineClipPlanes.x) / (engineClipPlanes.y - engineClipPlanes.x), 0.0, 1.0);
}

// How much brighter than the outlines a surface may be and still be line art.
const float LineArtMargin = 0.06;

// A face's strokes (the lashes, the pupils, the nose, a dark brow) are surfaces of their own a pixel or two across,
// drawn without an outline and as dark as the outlines are: blended by the edge pass, they lightened at some steps and
// not at others, as the outlines did.
bool IsLineArt(vec4 shaded)
{
    return shaded.a == 1.0 && _Outline_Width <= 0.0 &&
           Luminance(shaded.rgb) <= Luminance(_Outline_Color.rgb) + LineArtMargin;
}
