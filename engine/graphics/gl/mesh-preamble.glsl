// What every mesh shader's Shade() can call, after the directional light's part (mesh-light.glsl). Point lights come
// as colours times intensities too.
in vec3 worldPosition;
in vec3 worldNormal;
in vec4 projectorPosition;
flat in vec3 shadowTone;
flat in vec3 litTone;
flat in vec4 towardsLight;
#ifdef ENGINE_FLAT_FACES
flat in vec3 faceTones;
#endif
#ifdef ENGINE_LINE_ART
flat in float lineArtLimit;
#endif
#ifdef ENGINE_PLAIN_PICTURE
flat in vec4 pictureColor;
#endif
#if defined(OUTLINE_PASS) || defined(GROUND_SHADOW_PASS)
// The outline's colour, marked for the edge pass where the view has one, or the ground shadow's (mesh-vertex.glsl).
flat in vec4 passColor;
#endif
uniform vec3 engineEye;
uniform vec2 engineClipPlanes;
uniform int enginePointCount;
uniform vec4 enginePoints[4];
uniform vec3 enginePointColors[4];
uniform vec4 engineShadowColor;
uniform sampler2D _RampTex;
uniform vec4 _RimColor;
uniform float _RimPower;
uniform vec4 _EmissionColor;
uniform vec4 _Outline_Color;
uniform float _Outline_Width;
// Whether the outline and the line art mark their pixels for the view's edge pass (see OutlineMark, LineArtMark).
uniform bool engineMarksOutlines;

vec3 viewDirection;

// The material's picture at the pixel. The device defines ENGINE_PLAIN_PICTURE where all that the draw reads of it
// is of one colour, which the vertices hand over: a software device would otherwise filter the picture at every
// pixel to find it.
vec4 MainPicture()
{
#ifdef ENGINE_PLAIN_PICTURE
    return pictureColor;
#else
    return texture(_MainTex, uv);
#endif
}

vec3 DirectLight(vec3 normal)
{
    return engineLightColor * max(dot(normal, towardsLight.xyz), 0.0);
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

// The pixel's two tones, split where the ramp says (or halfway round without one), and the point lights.
vec3 Tint(vec3 normal)
{
#ifdef ENGINE_FLAT_FACES
    return faceTones;
#else
    float facing = Facing(normal, towardsLight.xyz);
    bool isLight = towardsLight.w != 0.0;
#ifdef ENGINE_RAMP
    vec3 tint = TwoTones(shadowTone, litTone, texture(_RampTex, vec2(facing, 0.5)).r, isLight);
#else
    vec3 tint = TwoTones(shadowTone, litTone, LitWithoutRamp(facing), isLight);
#endif
#ifdef ENGINE_POINT_LIGHTS
    tint += PointLights(normal);
#endif
    return tint;
#endif
}

// Two tones, lit and shadowed, with a rim and emission. The device defines ENGINE_RAMP, ENGINE_POINT_LIGHTS,
// ENGINE_RIM and ENGINE_EMISSION only where a draw has them: a software device would otherwise work through the ramp's
// lookup, the lights' loop, the rim's power and the emission's colour at every pixel, for nothing. For the same reason
// it defines ENGINE_PLAIN where the material has no main texture, whose read a shader then skips, and
// ENGINE_FLAT_FACES where the vertices can work out the tones for their faces.
vec4 ToonShade(vec4 base)
{
    vec3 normal = normalize(worldNormal);
    vec3 tint = Tint(normal);
#if defined(ENGINE_EMISSION) || defined(ENGINE_RIM)
    vec3 glow = vec3(0.0);
#ifdef ENGINE_EMISSION
    glow += _EmissionColor.rgb;
#endif
#ifdef ENGINE_RIM
    glow += _RimColor.rgb * pow(1.0 - max(dot(normal, viewDirection), 0.0), max(_RimPower, 0.01)) * _RimColor.a;
#endif
    return vec4(base.rgb * tint + glow * base.a, base.a);
#else
    return vec4(base.rgb * tint, base.a);
#endif
}

// From 1 at the near plane's distance to 0 at the far one's.
float Nearness()
{
    float along = distance(worldPosition, engineEye);
    return 1.0 - clamp((along - engineClipPlanes.x) / (engineClipPlanes.y - engineClipPlanes.x), 0.0, 1.0);
}

// A face's strokes (the lashes, the pupils, the nose, a dark brow) are surfaces of their own a pixel or two across,
// drawn without an outline and as dark as the outlines are: blended by the edge pass, they lightened at some steps and
// not at others, as the outlines did. The device defines ENGINE_LINE_ART only for a surface without an outline, in a
// view that marks its outlines: no other surface is tested. A stroke of one colour takes it flat from its vertices
// (ENGINE_ONE_COLOR), so that its cover is whole at every pixel of it.
#ifdef ENGINE_LINE_ART
bool IsLineArt(vec4 shaded)
{
    return shaded.a == 1.0 && Luminance(shaded.rgb) <= lineArtLimit;
}
#endif
