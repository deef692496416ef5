// The toon shading's two tones by the directional light, which either stage works out: a pixel from its own normal,
// or, on a mesh whose faces are flat (ENGINE_FLAT_FACES), a vertex for the whole of its face. The light comes as its
// colour times its intensity; its direction points towards it, and is 0 without one.
uniform vec3 engineLightDirection;
uniform vec3 engineLightColor;
uniform vec4 _ShadowColor;
uniform vec4 _LightColor;

// From 0 facing away from the light to 1 facing it, for the direction towards it.
float Facing(vec3 normal, vec3 towardsLight) { return dot(normal, towardsLight) * 0.5 + 0.5; }

// Whether the direction towards the light is one: it is 0 without a light.
bool IsLight(vec3 towardsLight) { return dot(towardsLight, towardsLight) != 0.0; }

// How lit a surface is without a ramp: the light ends halfway round.
float LitWithoutRamp(float facing) { return smoothstep(0.47, 0.53, facing); }

// The lit tone: the material's, in the light's colour.
vec3 LitTone() { return _LightColor.rgb * engineLightColor; }

// The shadowed tone and the lit one, mixed by how lit the surface is; all shadow without a light.
vec3 TwoTones(vec3 shadowTone, vec3 litTone, float lit, bool isLight)
{
    if (!isLight)
        lit = 0.0;
    return mix(shadowTone, litTone, lit);
}
