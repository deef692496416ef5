// A vertex comes bent by its bones already, in the renderer's own space (see BentShapeVertices), with a normal as long
// as the bones stretch a unit along it; the passes other than the surface move it further in the world's.
layout(location = 0) in vec3 inPosition;
layout(location = 1) in vec3 inNormal;
layout(location = 2) in vec2 inUv;
layout(location = 3) in vec2 inUv2;
layout(location = 4) in vec4 inColor;
layout(location = 5) in float inThickness;
uniform mat4 engineObjectToWorld;
uniform mat4 engineWorldToClip;
uniform mat4 engineProjection;
uniform vec4 _Color;
uniform float _Outline_Width;
uniform vec2 engineViewportSize;
// Taken as it is where the vertices have one colour (flat-preamble.glsl).
#ifdef ENGINE_ONE_COLOR
flat out vec4 color;
#else
out vec4 color;
#endif
out vec2 uv;
out vec2 uv2;
out vec3 worldPosition;
out vec3 worldNormal;
out vec4 projectorPosition;
// The two tones and the light are the same all over a draw: they go to the pixels unchanged, where a software device
// would fetch the material's and the light's colours and the light's direction at each pixel. The light's comes with
// 1 in `w` where there is a light, 0 where there is none.
flat out vec3 shadowTone;
flat out vec3 litTone;
flat out vec4 towardsLight;
#ifdef ENGINE_FLAT_FACES
flat out vec3 faceTones;
#endif
#ifdef ENGINE_PLAIN_PICTURE
// The one colour that the draw reads of its picture (MainPicture, mesh-preamble.glsl).
uniform vec4 enginePictureColor;
flat out vec4 pictureColor;
#endif
#if defined(ENGINE_LINE_ART) || defined(OUTLINE_PASS)
uniform vec4 _Outline_Color;
#endif
#if defined(OUTLINE_PASS) || defined(GROUND_SHADOW_PASS)
// The colour that the outline or the ground shadow lays, the same all over a draw: it goes to the pixels as it is,
// where a software device would fetch and work it out at each.
flat out vec4 passColor;
#endif
#ifdef OUTLINE_PASS
uniform bool engineMarksOutlines;
// The cover that marks an outline's pixel for the view's edge pass, as the pixels know it (flat-preamble.glsl).
const float OutlineMark = 254.0 / 255.0;
#endif
#ifdef GROUND_SHADOW_PASS
uniform vec4 engineShadowColor;
#endif
#ifdef ENGINE_LINE_ART
// The brightest that line art may be (IsLineArt): as bright as the outlines' ink, by Luminance's weights
// (flat-preamble.glsl), and a little more. It is the same at every pixel of a draw, where a software device would
// fetch the ink and weigh it at each.
const float LineArtMargin = 0.06;
flat out float lineArtLimit;
#endif

// A feature that stands thinner than this on screen (a blade seen from its back, a far lock of hair) falls between the
// pixel centres in places and is drawn in dots, its ground shadow too: it grows out across the screen, by its own
// depth, until it is this wide, so that its surface covers a whole line of pixels.
const float LeastFeaturePixels = 1.25;
// A shadow laid on the ground is seen aslant, and its width there follows its vertices less closely: it grows to this,
// and as far as this many times its depth, since laid on the ground it stands before nothing that it could hide.
const float LeastShadowPixels = 1.5;
const float MostShadowGrowth = 8.0;
// A feature grows no more than this many times its depth: further, it would be too small to read in any case.
const float MostFeatureGrowth = 4.0;
// However far a figure or a prop stands, its outline stands at least this far past its surface on screen, in pixels:
// a thinner hull falls between the pixels in places, and the line breaks into dashes.
const float LeastOutlinePixels = 1.5;
// But round a feature narrower than that on screen, the outline is no wider than the feature, and no narrower than
// a pixel, which it needs to be whole: wider, it would wrap a blade into a dark rod with a pale thread down its middle.
const float LeastThinOutlinePixels = 1.0;
// A corner that faces the eye moves little on screen however far it is pushed, and its hull lies behind the surface
// anyway: it grows no more than this.
const float MostOutlineGrowth = 4.0;

// How far apart two points of clip space lie on screen, in pixels; 0 where either is behind the eye.
float PixelsBetween(vec4 from, vec4 to)
{
    if (from.w <= 0.0 || to.w <= 0.0)
        return 0.0;
    return length((to.xy / to.w - from.xy / from.w) * 0.5 * engineViewportSize);
}

// The way the camera looks, in the world: along the clip matrix's last row in perspective, its third in an
// orthographic view, whose last row holds no direction.
vec3 LookDirection()
{
    vec3 last = vec3(engineWorldToClip[0][3], engineWorldToClip[1][3], engineWorldToClip[2][3]);
    vec3 third = vec3(engineWorldToClip[0][2], engineWorldToClip[1][2], engineWorldToClip[2][2]);
    return normalize(dot(last, last) > 0.0 ? last : third);
}

// A place in the world and where it lies in clip space: the one moves with the other, since the projection is linear
// in the world's vectors, and a software device would otherwise project each again.
struct Place {
    vec4 world;
    vec4 clip;
};

Place At(vec4 world) { return Place(world, engineWorldToClip * world); }

Place Moved(Place place, vec3 by)
{
    return Place(place.world + vec4(by, 0.0), place.clip + engineWorldToClip * vec4(by, 0.0));
}

// A thin feature's surface, grown on both sides along `across` (which runs through the feature, as far as it is
// deep, and lies on the surface that the vertex is drawn on) until the feature stands LeastFeaturePixels wide on
// screen, or `least` pixels, growing to at most `most` times its depth. `shown` becomes the feature's width on screen
// as grown; it stays 0 for a vertex that is no thin feature's.
Place Thickened(Place surface, vec3 across, float least, float most, out float shown)
{
    shown = 0.0;
    if (inThickness <= 0.0)
        return surface;
    vec4 step = engineWorldToClip * vec4(across, 0.0);
    float pixels = PixelsBetween(surface.clip, surface.clip + step);
    float growth = clamp(least / max(pixels, 1e-6), 1.0, most);
    shown = pixels * growth;
    float outwards = -0.5 * (growth - 1.0);
    return Place(surface.world + vec4(across * outwards, 0.0), surface.clip + step * outwards);
}

// How many pixels a length of the world spans across the screen at a point of clip space, whichever way it lies in
// the plane of the screen: the clip matrix's first row is the camera's right, as long as the view is wide.
float PixelsPerUnit(vec4 clip)
{
    vec3 right = vec3(engineWorldToClip[0][0], engineWorldToClip[1][0], engineWorldToClip[2][0]);
    return clip.w > 0.0 ? 0.5 * engineViewportSize.x * length(right) / clip.w : 0.0;
}

// The corner of the outline's hull: the surface's, pushed out along its normal by the material's width, or further
// where that would stand less than the least width past the surface on screen.
Place OutlineCorner(Place surface, vec3 normal)
{
    vec3 push = normal * _Outline_Width;
    vec4 step = engineWorldToClip * vec4(push, 0.0);
    float pixels = PixelsBetween(surface.clip, surface.clip + step);
    bool grows = _Outline_Width > 0.0 && pixels > 0.0;
    float growth = grows ? clamp(LeastOutlinePixels / pixels, 1.0, MostOutlineGrowth) : 1.0;
    return Place(surface.world + vec4(push * growth, 0.0), surface.clip + step * growth);
}

// The corner of the outline's hull round a feature narrower on screen than the least width, `width` pixels: the
// line is as wide as the feature, but a pixel at least. The corner moves across the screen alone, as far as its
// normal lies across it, so that the hull keeps behind the feature: pushed towards the eye, a corner that faces it
// turned the hull's triangles round, and they were drawn over the feature.
Place ThinOutlineCorner(Place surface, vec3 normal, vec3 look, float width, float perUnit)
{
    float least = clamp(width, LeastThinOutlinePixels, LeastOutlinePixels) / perUnit;
    return Moved(surface, (normal - look * dot(normal, look)) * max(_Outline_Width, least));
}

void main()
{
    vec4 world = engineObjectToWorld * vec4(inPosition, 1.0);
    mat3 toWorld = mat3(engineObjectToWorld);
    worldNormal = normalize(toWorld * inNormal);
    // Through a thin feature, from the vertex to its far side.
    vec3 normal = worldNormal;
    float depth = length(toWorld * inNormal) * inThickness;
    vec3 through = -normal * depth;
    float shown;
#ifdef GROUND_SHADOW_PASS
    // The shadow, laid flat (an affine map), grows as it lies on the ground, so that a blade's is whole wherever the
    // light falls.
    vec3 laidThrough = (engineProjection * vec4(through, 0.0)).xyz;
    Place place = Thickened(At(engineProjection * world), laidThrough, LeastShadowPixels, MostShadowGrowth, shown);
#else
    // The surface grows across the screen alone: a flat that faces the eye stays where it is, before what lies
    // behind it, and a blade's sides move apart.
    vec3 look = LookDirection();
    vec3 across = through - look * dot(through, look);
    Place place = Thickened(At(world), across, LeastFeaturePixels, MostFeatureGrowth, shown);
    // How thin the feature stands, seen from any side: a blade seen from its back or its flat alike.
    float perUnit = PixelsPerUnit(place.clip);
    float deep = depth * perUnit;
    bool isThin = deep > 0.0 && max(deep, shown) < LeastOutlinePixels;
    // Too thin to show its turn, the feature is lit as its face towards the eye is, alike all along it: lit and
    // shaded by the normal of each side, it took the one tone or the other as its pixels fell, and read in dots.
    worldNormal = deep > 0.0 && deep <= LeastFeaturePixels ? -look : worldNormal;
#endif
#ifdef OUTLINE_PASS
    place = isThin ? ThinOutlineCorner(place, normal, look, max(deep, shown), perUnit) : OutlineCorner(place, normal);
#endif
    shadowTone = _ShadowColor.rgb;
    litTone = LitTone();
    bool isLight = IsLight(engineLightDirection);
    towardsLight = vec4(engineLightDirection, isLight ? 1.0 : 0.0);
#ifdef ENGINE_FLAT_FACES
    // The three corners of each face share this normal, so the face is lit alike all over, as its pixels would work
    // out one by one (ToonShade).
    faceTones = TwoTones(shadowTone, litTone, LitWithoutRamp(Facing(normalize(worldNormal), engineLightDirection)),
                         isLight);
#endif
#ifdef OUTLINE_PASS
    passColor = vec4(_Outline_Color.rgb * _Outline_Color.a, _Outline_Color.a);
    if (engineMarksOutlines && passColor.a == 1.0)
        passColor.a = OutlineMark;
#endif
#ifdef GROUND_SHADOW_PASS
    passColor = engineShadowColor;
#endif
#ifdef ENGINE_LINE_ART
    lineArtLimit = dot(_Outline_Color.rgb, vec3(0.299, 0.587, 0.114)) + LineArtMargin;
#endif
    worldPosition = place.world.xyz;
#ifdef PROJECTION_PASS
    projectorPosition = engineProjection * place.world;
#else
    projectorPosition = vec4(0.0);
#endif
#ifdef ENGINE_PLAIN_PICTURE
    pictureColor = enginePictureColor;
#endif
    vec4 straight = inColor * _Color;
    color = vec4(straight.rgb * straight.a, straight.a);
    uv = inUv;
    uv2 = inUv2;
    gl_Position = place.clip;
}
