#include "engine/graphics/gl/Device.h"

#include "engine/base/ScopeExit.h"
#include "engine/graphics/DrawnAreas.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/Texture.h"
#include "engine/graphics/gl/MeshBuffers.h"
#include "engine/graphics/gl/MeshLayout.h"

#include <fmt/format.h>
#include <glm/gtc/type_ptr.hpp>

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <stdexcept>

namespace Engine::Gl {
namespace {

using ClipVertex = DrawList::ClipVertex;

// The stencil's low bits are the materials'; each open mask has one of the high bits.
constexpr unsigned MaterialStencilBits = 0x0f;
constexpr unsigned FirstMaskBit = 0x10;
constexpr unsigned AllStencilBits = 0xff;
// A pixel that a ground shadow has darkened is not darkened again by the overlapping parts of that or another shadow.
constexpr unsigned ShadowStencilBit = 0x80;
// Keeps a projector's picture off the depths of the surface it lies on.
constexpr float ProjectionDepthOffset = -1;
constexpr std::string_view RampTextureProperty = "_RampTex";
constexpr std::string_view RimColorProperty = "_RimColor";
constexpr std::string_view EmissionColorProperty = "_EmissionColor";
constexpr std::string_view BackdropProperty = "_Backdrop";
// The parts of the toon shading that a draw turns on (see MeshSource), each followed by the blank between keywords.
constexpr std::string_view PointLightsKeyword = "ENGINE_POINT_LIGHTS ";
constexpr std::string_view RampKeyword = "ENGINE_RAMP ";
constexpr std::string_view RimKeyword = "ENGINE_RIM ";
constexpr std::string_view EmissionKeyword = "ENGINE_EMISSION ";
// A material with no picture of its own is drawn in its colour, where a software device would read the white
// picture that stands in for one at every pixel.
constexpr std::string_view PlainKeyword = "ENGINE_PLAIN ";
// A picture drawn from its layer of a PictureStack.
constexpr std::string_view LayeredKeyword = "ENGINE_LAYERED ";
// A picture shown texel for texel in white, whose pixels are its texels as they are: read from the nearest texel and
// not multiplied by any colour, where a software device would filter it and multiply at every pixel.
constexpr std::string_view AsItStandsKeyword = "ENGINE_AS_IT_STANDS ";
// Vertices of one colour hand it to the pixels as it is, where a software device would interpolate it at each (and,
// in perspective, bring it back to within a bit or two of itself).
constexpr std::string_view OneColorKeyword = "ENGINE_ONE_COLOR ";
// A surface that may be line art (IsLineArt, mesh-preamble.glsl): one with no outline of its own, in a view whose
// edge pass reads the marks. Elsewhere a software device would test every pixel of every surface for nothing.
constexpr std::string_view LineArtKeyword = "ENGINE_LINE_ART ";
// A surface lit alike over each of its faces: the vertices work out its tones, not every pixel.
constexpr std::string_view FlatFacesKeyword = "ENGINE_FLAT_FACES ";
// A surface whose texture coordinates all read one colour of its picture (a cloth's cell of a character's picture):
// the vertices hand that colour to the pixels, where a software device would filter the picture at each.
constexpr std::string_view PlainPictureKeyword = "ENGINE_PLAIN_PICTURE ";
constexpr std::string_view OutlineWidthProperty = "_Outline_Width";
constexpr std::size_t VerticesOfATriangle = 3;
// From clip space, -1 to 1, to the viewport's 0 to 1.
constexpr float HalfOfView = 0.5f;
// The numbers of a rectangle's four corners, 0 to 3, added up; and what tells two opposite corners apart.
constexpr int AllCornerNumbers = 6;
constexpr int OppositeCorners = 3;

// In the order of StencilCompare and StencilOperation.
constexpr std::array<GLenum, 9> StencilFunctions = {GL_ALWAYS,  GL_NEVER,    GL_LESS,   GL_EQUAL, GL_LEQUAL,
                                                    GL_GREATER, GL_NOTEQUAL, GL_GEQUAL, GL_ALWAYS};
constexpr std::array<GLenum, 3> StencilOperations = {GL_KEEP, GL_ZERO, GL_REPLACE};

void DescribeAttribute(GLuint index, GLint size, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(ClipVertex),
                          reinterpret_cast<const void*>(offset));
}

void SetScissor(const PixelRect& area)
{
    glEnable(GL_SCISSOR_TEST);
    glScissor(area.x, area.y, area.width, area.height);
}

StencilRule StencilRuleOf(const DrawState& state)
{
    return state.material ? state.material->Stencil() : StencilRule{};
}

bool UsesStencil(const DrawList::Batch& batch)
{
    const DrawState& state = batch.state;
    return state.maskDepth > 0 || state.maskRole != MaskRole::Content || StencilRuleOf(state).IsInEffect();
}

bool WritesStencil(const DrawState& state)
{
    return state.maskRole == MaskRole::Open || StencilRuleOf(state).operation != StencilOperation::Keep;
}

// The mark that a batch's material leaves in the stencil, if it leaves one: meshes mark only the ground shadows' bit,
// masks their own bits.
int MaterialMarkOf(const DrawList::Batch& batch)
{
    const StencilRule rule = StencilRuleOf(batch.state);
    const bool marks = batch.mesh < 0 && rule.operation == StencilOperation::Replace;
    return marks ? static_cast<int>(rule.reference & MaterialStencilBits) : 0;
}

// Whether a batch finds every material's mark up to `highest` as it would find none: it reads no other bits, and asks
// of a pixel only whether it holds a higher mark.
bool TakesMarksUpToAsNone(const DrawList::Batch& batch, int highest)
{
    if (batch.mesh >= 0 || batch.state.maskDepth > 0 || batch.state.maskRole != MaskRole::Content)
        return false;
    const StencilRule rule = StencilRuleOf(batch.state);
    const bool asks = rule.compare == StencilCompare::Equal || rule.compare == StencilCompare::NotEqual;
    const bool asksOnlyOfEquality =
        asks || rule.compare == StencilCompare::Always || rule.compare == StencilCompare::Disabled;
    return highest == 0 || !rule.IsInEffect() ||
           (asksOnlyOfEquality && static_cast<int>(rule.reference & MaterialStencilBits) > highest);
}

// Whether a pixel under half covered is kept out of the stencil that the draw writes.
bool CutsOutShape(const DrawState& state, const Shader& shader)
{
    return state.maskRole == MaskRole::Open || (WritesStencil(state) && !shader.discardsWhatItLeaves);
}

void SetStencilTest(GLenum function, unsigned reference, unsigned readBits, GLenum operation, unsigned writeBits)
{
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(function, static_cast<GLint>(reference), readBits);
    glStencilOp(GL_KEEP, GL_KEEP, operation);
    glStencilMask(writeBits);
}

void SetStencil(const DrawState& state)
{
    const unsigned ownBit = FirstMaskBit << state.maskDepth;
    const unsigned outerBits = ownBit - FirstMaskBit;
    const StencilRule rule = StencilRuleOf(state);
    if (state.maskRole == MaskRole::Open) {
        SetStencilTest(GL_EQUAL, outerBits | ownBit, outerBits, GL_REPLACE, ownBit);
    } else if (state.maskRole == MaskRole::Close) {
        SetStencilTest(GL_ALWAYS, 0, 0, GL_ZERO, ownBit);
    } else if (state.maskDepth > 0) {
        SetStencilTest(GL_EQUAL, outerBits, outerBits, GL_KEEP, 0);
    } else if (rule.IsInEffect()) {
        SetStencilTest(StencilFunctions[static_cast<int>(rule.compare)], rule.reference, MaterialStencilBits,
                       StencilOperations[static_cast<int>(rule.operation)], MaterialStencilBits);
    } else {
        glDisable(GL_STENCIL_TEST);
    }
}

bool HasGroundShadows(const DrawList& list)
{
    return std::ranges::any_of(list.Meshes(), [](const MeshDraw& draw) { return draw.pass == MeshPass::GroundShadow; });
}

bool TestsDepth(const DrawList& list)
{
    return !list.Meshes().empty() ||
           std::ranges::any_of(list.Batches(), [](const DrawList::Batch& batch) { return batch.state.testsDepth; });
}

const Shader& ShaderOf(const MeshDraw& draw)
{
    if (draw.shader)
        return *draw.shader;
    return draw.material ? draw.material->GetShader() : Shader::Default();
}

int TrianglesOf(const MeshDraw& draw)
{
    return draw.buffers->SubMesh(draw.subMesh, draw.detail).count / 3;
}

bool IsOpaqueSurface(const MeshDraw& draw)
{
    return (draw.pass == MeshPass::Surface || draw.pass == MeshPass::Outline) && !ShaderOf(draw).isTransparent;
}

// A renderer's parts follow one another in the list, on the same buffers and at the same place.
bool IsSameRenderer(const MeshDraw& first, const MeshDraw& second)
{
    return first.buffers == second.buffers && first.localToWorld == second.localToWorld &&
           first.shapes == second.shapes;
}

std::string KeywordsOf(const Material* material)
{
    std::string keywords;
    if (material) {
        for (const std::string& keyword : material->Keywords())
            keywords += keyword + ' ';
    }
    return keywords;
}

void SetCulling(CullFaces cull)
{
    if (cull == CullFaces::None) {
        glDisable(GL_CULL_FACE);
        return;
    }
    glEnable(GL_CULL_FACE);
    glCullFace(cull == CullFaces::Back ? GL_BACK : GL_FRONT);
}

// How a blend mode lays a drawn colour over the pixel's: the colour's factors, then the alpha's.
struct BlendFunction {
    GLenum sourceColor;
    GLenum targetColor;
    GLenum sourceAlpha;
    GLenum targetAlpha;
};

// The one table of blend modes, for meshes and flat drawing alike. Colours are premultiplied. A shader that keeps the
// cover lays its colour over and leaves the pixel's alpha, as the modes other than Alpha and Plus always do.
BlendFunction BlendFunctionOf(BlendMode mode, bool keepsCover)
{
    switch (mode) {
    case BlendMode::Alpha:
        break;
    case BlendMode::Add:
        return {GL_ONE, GL_ONE, GL_ZERO, GL_ONE};
    case BlendMode::Multiply:
        return {GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE};
    case BlendMode::Screen:
        return {GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ZERO, GL_ONE};
    case BlendMode::Plus:
        return {GL_ONE, GL_ONE, GL_ONE, GL_ONE};
    case BlendMode::Replace:
        return {GL_ONE, GL_ZERO, GL_ONE, GL_ZERO};
    }
    if (keepsCover)
        return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE};
    return {GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA};
}

void SetBlendFunction(const Material* material, bool keepsCover = false)
{
    const BlendFunction function = BlendFunctionOf(material ? material->Blend() : BlendMode::Alpha, keepsCover);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(function.sourceColor, function.targetColor, function.sourceAlpha, function.targetAlpha);
}

void SetMeshBlending(const Material* material, bool blends, bool keepsCover = false)
{
    if (blends)
        SetBlendFunction(material, keepsCover);
    else
        glDisable(GL_BLEND);
}

// What each pass does with depth, faces, blending and the stencil.
void SetMeshPassState(const Shader& shader, const MeshDraw& draw)
{
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_STENCIL_TEST);
    switch (draw.pass) {
    case MeshPass::Surface:
        glDepthMask(shader.writesDepth);
        SetCulling(shader.cull);
        SetMeshBlending(draw.material, shader.isTransparent, shader.keepsCover);
        break;
    case MeshPass::Outline:
        glDepthMask(GL_TRUE);
        SetCulling(CullFaces::Front);
        SetMeshBlending(draw.material, false);
        break;
    case MeshPass::GroundShadow:
        glDepthMask(GL_FALSE);
        SetCulling(draw.isClosed ? CullFaces::Back : CullFaces::None);
        SetMeshBlending(nullptr, true);
        SetStencilTest(GL_NOTEQUAL, ShadowStencilBit, ShadowStencilBit, GL_REPLACE, ShadowStencilBit);
        break;
    case MeshPass::Projection:
        glDepthMask(GL_FALSE);
        SetCulling(CullFaces::Back);
        SetMeshBlending(draw.material, true);
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(ProjectionDepthOffset, ProjectionDepthOffset);
        break;
    }
}

void SetFlatDepthState(const DrawState& state)
{
    glDisable(GL_CULL_FACE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (state.testsDepth) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
}

void SetColorUniform(const Program& program, int location, const Color& color)
{
    program.Set(location, Program::Shape::Vector4, std::array{color.r, color.g, color.b, color.a});
}

// The floats of a vector, a matrix or an array of vectors, in order.
template <typename Values>
std::span<const float> FloatsOf(const Values& values)
{
    static_assert(sizeof(Values) % sizeof(float) == 0);
    return {reinterpret_cast<const float*>(&values), sizeof(Values) / sizeof(float)};
}

void SetMatrixUniform(const Program& program, int location, const Matrix4& matrix)
{
    program.Set(location, Program::Shape::Matrix4, FloatsOf(matrix));
}

// A vector of the name, if the material has one, else its colour.
Color ColorOf(const Material* material, const std::string& name)
{
    if (!material)
        return Color::White();
    if (!material->HasVector(name))
        return material->GetColor(name);
    const Vector4 vector = material->GetVector(name);
    return {vector.x, vector.y, vector.z, vector.w};
}

bool HasRamp(const Material& material)
{
    const Asset<Texture> ramp = material.GetTexture(RampTextureProperty);
    return ramp && ramp->DeviceSurface().Width() > 1;
}

// Whether the draw gives its outline's pixels, or its line art's, the covers that the view's edge pass reads. A
// transparent surface's cover is its own: one short of whole would show a little of what lies behind it.
bool MarksOutlines(const DrawList& list, const MeshDraw& draw)
{
    return list.MarksOutlines() && (draw.pass == MeshPass::Outline || !ShaderOf(draw).isTransparent);
}

bool MayBeLineArt(const DrawList& list, const MeshDraw& draw)
{
    const float outlineWidth = draw.material ? draw.material->GetFloat(OutlineWidthProperty) : 0;
    return draw.pass == MeshPass::Surface && MarksOutlines(list, draw) && outlineWidth <= 0;
}

// Which adds light of its own: without a material, every colour reads white.
bool HasEmission(const Material* material)
{
    const Color emission = ColorOf(material, std::string(EmissionColorProperty));
    return emission.r != 0 || emission.g != 0 || emission.b != 0;
}

// A surface whose every face has one normal at its three corners is lit alike over each face, unless it is bent (by
// bones or blend shapes) or lit by what varies across a face: the point lights' places, the rim's way to the eye. A
// ramp is a picture, which the vertices do not read.
bool IsLitByFace(const MeshDraw& draw, bool hasPointLights, bool hasRamp, bool hasRim)
{
    return draw.pass == MeshPass::Surface && !draw.shapes && !hasPointLights && !hasRamp && !hasRim &&
           draw.buffers->SubMesh(draw.subMesh, draw.detail).hasFlatFaces;
}

// The one colour that the draw's texture coordinates read of its material's picture, if they read one.
std::optional<Color32> PictureColorOf(const MeshDraw& draw)
{
    const Texture* picture = draw.material ? draw.material->GetTexture(Material::MainTextureProperty).Get() : nullptr;
    if (!picture)
        return std::nullopt;
    const MeshBuffers::Range range = draw.buffers->SubMesh(draw.subMesh, draw.detail);
    return picture->DeviceSurface().UploadedPlainBlocks().ColorOver(range.lowestUv, range.highestUv);
}

// A texel's colour as the device's sampling gives it: each byte times the float nearest to 1/255.
Color SampledColor(Color32 texel)
{
    constexpr float PerLevel = 1.0f / 255.0f;
    return {static_cast<float>(texel.r) * PerLevel, static_cast<float>(texel.g) * PerLevel,
            static_cast<float>(texel.b) * PerLevel, static_cast<float>(texel.a) * PerLevel};
}

// The material's keywords, and the parts of the toon shading that this draw needs (see MeshSource).
std::string MeshKeywordsOf(const DrawList& list, const MeshDraw& draw, const MeshLights& lights, bool hasPlainPicture)
{
    std::string keywords = KeywordsOf(draw.material);
    const bool hasPointLights = lights.pointCount > 0;
    const bool hasRamp = draw.material && HasRamp(*draw.material);
    const bool hasRim = draw.material && ColorOf(draw.material, std::string(RimColorProperty)).a > 0;
    if (hasPointLights)
        keywords += PointLightsKeyword;
    if (hasRamp)
        keywords += RampKeyword;
    if (hasRim)
        keywords += RimKeyword;
    if (HasEmission(draw.material))
        keywords += EmissionKeyword;
    if (IsLitByFace(draw, hasPointLights, hasRamp, hasRim))
        keywords += FlatFacesKeyword;
    if (!draw.material || !draw.material->GetTexture(Material::MainTextureProperty))
        keywords += PlainKeyword;
    else if (hasPlainPicture)
        keywords += PlainPictureKeyword;
    if (MayBeLineArt(list, draw))
        keywords += LineArtKeyword;
    // Line art too: interpolated in perspective, a stroke's cover comes back a bit short of whole in places, which the
    // test for line art (IsLineArt) would miss there, and the edge pass would blend those pixels of a lash and keep the
    // rest.
    if (draw.buffers->SubMesh(draw.subMesh, draw.detail).hasOneColor)
        keywords += OneColorKeyword;
    return keywords;
}

// The programs that together read every property of the shader: a mesh shader's with all the toon shading's parts
// on, and its outline, which reads the outline's own.
std::vector<ProgramVariant> VariantsReadingAll(const Shader& shader)
{
    if (!shader.drawsMeshes)
        return {{}};
    const std::string everyPart =
        fmt::format("{}{}{}{}{}", PointLightsKeyword, RampKeyword, RimKeyword, EmissionKeyword, LineArtKeyword);
    std::vector<ProgramVariant> variants = {
        {.meshPass = static_cast<std::uint8_t>(MeshPass::Surface), .keywords = everyPart}};
    if (shader.hasOutline)
        variants.push_back({.meshPass = static_cast<std::uint8_t>(MeshPass::Outline), .keywords = everyPart});
    return variants;
}

bool IsOpaque(const DrawList::Batch& batch)
{
    const DrawState& state = batch.state;
    return batch.hasOpaqueColors && !state.material && (!state.texture || state.texture->DeviceSurface().IsOpaque());
}

// Triangles in their own colours alone, which the engine's default shader draws without reading the white picture.
bool IsPlain(const DrawState& state)
{
    return !state.texture && !state.material;
}

std::string_view PictureKeywordOf(const DrawState& state)
{
    if (IsPlain(state))
        return PlainKeyword;
    return state.texture && state.texture->DeviceSurface().IsLayered() ? LayeredKeyword : "";
}

// The material's keywords, as a mesh's, and what the batch's picture and colours let the device leave out.
std::string FlatKeywordsOf(const DrawList::Batch& batch)
{
    std::string keywords = KeywordsOf(batch.state.material);
    keywords += PictureKeywordOf(batch.state);
    if (batch.hasOneColor)
        keywords += OneColorKeyword;
    return keywords;
}

bool Replaces(const DrawList::Batch& batch)
{
    return batch.state.material && batch.state.material->Blend() == BlendMode::Replace;
}

// The window coordinates of a vertex, for a vertex before the eye.
std::optional<Vector2> InWindow(const ClipVertex& vertex, const PixelRect& viewport)
{
    const Vector4& clip = vertex.position;
    if (!(clip.w > 0) || !std::isfinite(clip.x) || !std::isfinite(clip.y))
        return std::nullopt;
    const auto along = [](float position, int start, int size) {
        return (position * HalfOfView + HalfOfView) * static_cast<float>(size) + static_cast<float>(start);
    };
    return Vector2{along(clip.x / clip.w, viewport.x, viewport.width),
                   along(clip.y / clip.w, viewport.y, viewport.height)};
}

// Whether two triangles fill an upright rectangle that holds the whole viewport: each has three of its corners, and
// the one that each lacks is opposite the other's, so that both lie along the same diagonal.
bool FillsViewport(std::span<const ClipVertex> triangles, const PixelRect& viewport)
{
    if (triangles.size() != 2 * VerticesOfATriangle)
        return false;
    std::array<Vector2, 2 * VerticesOfATriangle> corners{};
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const std::optional<Vector2> corner = InWindow(triangles[index], viewport);
        if (!corner)
            return false;
        corners[index] = *corner;
    }
    const auto [lowX, highX] = std::ranges::minmax(corners, {}, &Vector2::x);
    const auto [lowY, highY] = std::ranges::minmax(corners, {}, &Vector2::y);
    if (lowX.x > static_cast<float>(viewport.x) || highX.x < static_cast<float>(viewport.x + viewport.width) ||
        lowY.y > static_cast<float>(viewport.y) || highY.y < static_cast<float>(viewport.y + viewport.height))
        return false;
    // Corners are numbered by side: 1 for the right, 2 for the top. Each triangle's corners add up to 6 less the one
    // that it lacks, and opposite corners differ in both bits.
    std::array<int, 2> lacking{};
    for (std::size_t triangle = 0; triangle < lacking.size(); ++triangle) {
        unsigned seen = 0;
        int sum = 0;
        for (std::size_t vertex = 0; vertex < VerticesOfATriangle; ++vertex) {
            const Vector2 corner = corners[triangle * VerticesOfATriangle + vertex];
            const bool isLeft = corner.x == lowX.x;
            const bool isBottom = corner.y == lowY.y;
            if ((!isLeft && corner.x != highX.x) || (!isBottom && corner.y != highY.y))
                return false;
            const int number = (isLeft ? 0 : 1) + (isBottom ? 0 : 2);
            seen |= 1U << number;
            sum += number;
        }
        if (std::popcount(seen) != VerticesOfATriangle)
            return false;
        lacking[triangle] = AllCornerNumbers - sum;
    }
    return (lacking[0] ^ lacking[1]) == OppositeCorners;
}

// Whether a batch sets every pixel of the view to its own colour, whatever was there: an opaque picture, unblended,
// unmasked and unclipped, over all of it. Every batch of a list is asked, so its picture, which lies elsewhere in
// memory, is looked at last.
bool HidesAllBefore(const DrawList& list, const DrawList::Batch& batch)
{
    const DrawState& state = batch.state;
    const PixelRect& viewport = list.Viewport();
    return batch.mesh < 0 && !UsesStencil(batch) && !state.testsDepth &&
           (!state.clip || state.clip->Intersection(viewport) == viewport) &&
           FillsViewport(
               list.Vertices().subspan(static_cast<std::size_t>(batch.first), static_cast<std::size_t>(batch.count)),
               viewport) &&
           IsOpaque(batch);
}

// Whether a material writes the picture's texels over the pixels as they are, as a copy would: the engine's own shader
// in white, replacing what lies there, with no keyword or stencil rule of its own.
bool CopiesItsPicture(const Material& material)
{
    return material.Blend() == BlendMode::Replace && &material.GetShader() == &Shader::Default() &&
           material.Keywords().empty() && material.GetColor(Material::ColorProperty) == Color::White() &&
           !material.Stencil().IsInEffect();
}

// Whether a batch shows its picture pixel for pixel: in the engine's own way and in white (blended, or replacing what
// lies there), on a picture as large as the view, each corner of its triangles on the point of the picture that lies
// under it, within a small part of a pixel, and all of them as deep. Sampled at the middle of each texel, the picture
// gives its texels as they are, filtered or not.
bool ShowsPictureAsItStands(const DrawList& list, const DrawList::Batch& batch)
{
    // Far less than the half pixel by which the nearest texel would be another.
    constexpr float Leeway = 1.0f / 64;
    const DrawState& state = batch.state;
    const PixelRect& viewport = list.Viewport();
    if (batch.mesh >= 0 || (state.material && !CopiesItsPicture(*state.material)) || !state.texture ||
        state.mipLevel.value_or(0) != 0)
        return false;
    const Surface& picture = state.texture->DeviceSurface();
    if (picture.IsLayered() || picture.Width() != viewport.width || picture.Height() != viewport.height)
        return false;
    const std::span<const ClipVertex> vertices =
        list.Vertices().subspan(static_cast<std::size_t>(batch.first), static_cast<std::size_t>(batch.count));
    const auto isOnItsTexel = [&](const ClipVertex& vertex) {
        const std::optional<Vector2> at = InWindow(vertex, viewport);
        const auto onTexel = [](float position, int start, int size, float uv) {
            return std::abs(position - (static_cast<float>(start) + uv * static_cast<float>(size))) <= Leeway;
        };
        return at && vertex.color == Color32::White() && vertex.position.w == vertices.front().position.w &&
               onTexel(at->x, viewport.x, viewport.width, vertex.uv.x) &&
               onTexel(at->y, viewport.y, viewport.height, vertex.uv.y);
    };
    return !vertices.empty() && std::ranges::all_of(vertices, isOnItsTexel);
}

void SetBlending(const DrawList::Batch& batch)
{
    if (IsOpaque(batch) || Replaces(batch))
        glDisable(GL_BLEND);
    else
        SetBlendFunction(batch.state.material);
}

void SetColorWriting(bool isOn)
{
    glColorMask(isOn, isOn, isOn, isOn);
}

} // namespace

std::optional<std::size_t> Device::CoveringBatch(const DrawList& list)
{
    const std::span<const DrawList::Batch> batches = list.Batches();
    if (!list.Meshes().empty())
        return std::nullopt;
    for (std::size_t index = batches.size(); index-- > 0;) {
        if (!HidesAllBefore(list, batches[index]))
            continue;
        // What an earlier batch leaves in the stencil may still mask a later one.
        if (std::ranges::any_of(batches.first(index), UsesStencil))
            return std::nullopt;
        return index;
    }
    return std::nullopt;
}

Device& Device::Get()
{
    static auto* const device = new Device;
    return *device;
}

Device::Device() : white(Bitmap(1, 1, Color32::White()))
{
    // Flat vertices come from these two; a mesh binds its own and gives them back.
    glGenVertexArrays(1, &flatArray);
    glBindVertexArray(flatArray);
    glGenBuffers(1, &flatBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer);

    DescribeAttribute(0, 4, GL_FLOAT, offsetof(ClipVertex, position));
    DescribeAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(ClipVertex, color));
    DescribeAttribute(2, 2, GL_FLOAT, offsetof(ClipVertex, uv));
    DescribeAttribute(3, 2, GL_FLOAT, offsetof(ClipVertex, uv2));
    glDisable(GL_DITHER);
    glFrontFace(GL_CW);

    glGenVertexArrays(1, &meshArray);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer);
}

void Device::Clear(Surface& target, const PixelRect& area, const Color& color)
{
    target.BindForDrawing(false);
    ClearBound({.area = area, .color = color});
}

void Device::ClearEach(Surface& target, std::span<const ColorClear> clears)
{
    if (clears.empty())
        return;
    target.BindForDrawing(false);
    for (const ColorClear& clear : clears)
        ClearBound(clear);
}

void Device::ClearBound(const ColorClear& clear)
{
    SetScissor(clear.area);
    const Color& color = clear.color;
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Device::Submit(Surface& target, const DrawList& list, Surface* depth, std::optional<Color> clearColor)
{
    // A software device would shade every pixel of a picture that the next one covers whole. The covering picture is
    // drawn, not copied even where it stands as it is: a copy's rows are the main thread's, where the drawing threads
    // share the work of a draw. Read texel for texel by a program that does nothing else, it costs them a third less.
    const std::optional<std::size_t> covering = CoveringBatch(list);
    std::vector<ColorClear> clears;
    if (clearColor && !covering)
        clears.push_back({.area = list.Viewport(), .color = *clearColor});
    if (list.Batches().empty())
        return ClearEach(target, clears);

    BindTarget(target, list, depth, clears);
    DrawBound(target, list, covering.value_or(0));
}

void Device::SubmitWithin(Surface& target, const DrawList& list, std::span<const PixelRect> areas,
                          std::optional<Color> clearColor, VertexRange range)
{
    const PixelRect& viewport = list.Viewport();
    const bool isWhole = range.first <= 0 && range.end >= static_cast<int>(list.Vertices().size());
    // What covers the whole view hides only what it follows, and only in a list drawn whole.
    const std::optional<std::size_t> covering = isWhole ? CoveringBatch(list) : std::nullopt;
    if (range.first > 0)
        clearColor.reset();
    std::vector<ColorClear> clears;
    if (clearColor && !covering) {
        for (const PixelRect& area : areas)
            clears.push_back({.area = area.Intersection(viewport), .color = *clearColor});
    }
    if (list.Batches().empty())
        return ClearEach(target, clears);

    BindTarget(target, list, nullptr, clears);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    RestoreFlatVertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    DrawBatchesWithin(target, list, covering.value_or(0), areas, range);
    RestoreFlatVertices();
    SetColorWriting(true);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void Device::SubmitMoved(Surface& target, const DrawList& list, glm::ivec2 newShift, const PixelRect& within)
{
    shift = newShift;
    shiftedWithin = within;
    const ScopeExit unshift([this] {
        shift = {0, 0};
        shiftedWithin.reset();
    });
    Submit(target, list);
}

PixelRect Device::Moved(const PixelRect& area) const
{
    return {area.x + shift.x, area.y + shift.y, area.width, area.height};
}

PixelRect Device::MovedClip(const PixelRect& area) const
{
    const PixelRect moved = Moved(area);
    return shiftedWithin ? moved.Intersection(*shiftedWithin) : moved;
}

void Device::DrawBatchesWithin(Surface& target, const DrawList& list, std::size_t firstFlat,
                               std::span<const PixelRect> areas, VertexRange range)
{
    const PixelRect& viewport = list.Viewport();
    std::vector<PixelRect> triangles;
    for (std::size_t index = firstFlat; index < list.Batches().size(); ++index) {
        const DrawList::Batch& batch = list.Batches()[index];
        const int first = std::max(batch.first, range.first);
        const int end = std::min(batch.first + batch.count, range.end);
        if (batch.mesh >= 0 || first >= end)
            continue;
        const std::span<const ClipVertex> vertices =
            list.Vertices().subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(end - first));
        triangles.clear();
        for (std::size_t corner = 0; corner + VerticesOfATriangle <= vertices.size(); corner += VerticesOfATriangle)
            triangles.push_back(
                PixelsUnder(vertices.subspan(corner, VerticesOfATriangle), viewport).value_or(viewport));
        const PixelRect within = batch.state.clip.value_or(viewport).Intersection(viewport);
        const Reading reading = ShowsPictureAsItStands(list, batch) ? Reading::AsItStands : Reading::AsDrawn;
        // Each area takes the run of the batch's triangles from the first that meets it to the last: a software
        // device shades the corners of every triangle drawn, and the rows of a list meet one area after another.
        for (const PixelRect& area : areas) {
            const PixelRect only = within.Intersection(area);
            const auto meets = [&](const PixelRect& triangle) { return !triangle.Intersection(only).IsEmpty(); };
            const auto firstMeeting = std::ranges::find_if(triangles, meets);
            if (only.IsEmpty() || firstMeeting == triangles.end())
                continue;
            const auto lastMeeting = std::ranges::find_if(triangles.rbegin(), triangles.rend(), meets).base();
            const auto triangleCount = static_cast<int>(VerticesOfATriangle);
            Draw(target, batch, viewport, reading,
                 DrawnPart{.scissor = only,
                           .first = first + static_cast<int>(firstMeeting - triangles.begin()) * triangleCount,
                           .count = static_cast<int>(lastMeeting - firstMeeting) * triangleCount});
        }
    }
}

void Device::DrawBound(Surface& target, const DrawList& list, std::size_t firstFlat)
{
    const PixelRect viewport = Moved(list.Viewport());
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    // Meshes bind buffers of their own as they are uploaded.
    RestoreFlatVertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(list.Vertices().size_bytes()), list.Vertices().data(),
                 GL_STREAM_DRAW);
    DrawBatches(target, list, firstFlat);
    RestoreFlatVertices();
    SetColorWriting(true);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// With a depth and stencil buffer, cleared, only where the list needs one, and not again for a list that finds it as
// cleared. The colour is cleared on the same binding as the depth and stencil: a software device hands a clear
// followed by a change of attachments to its drawing threads as a picture of its own, where one that opens the
// list's drawing is made in each tile as the tile is drawn.
void Device::BindTarget(Surface& target, const DrawList& list, Surface* depth, std::span<const ColorClear> colorClears)
{
    const bool usesStencil = std::ranges::any_of(list.Batches(), UsesStencil) || HasGroundShadows(list);
    const bool testsDepth = TestsDepth(list);
    if (depth)
        target.BindForDrawing(*depth);
    else
        target.BindForDrawing(usesStencil || testsDepth);
    for (const ColorClear& clear : colorClears)
        ClearBound(clear);
    if (depth) {
        ClearDepthAndStencil();
        return;
    }
    if (!usesStencil && !testsDepth)
        return;
    // The edge pass finds the stencil as a clear would leave it over a view that meshes have just been drawn into
    // (they mark only the ground shadows' bit), and, with a mark that none of the last frames' sieves left, over one
    // that it smoothed before.
    const int highest = target.HighestMaterialMark();
    const auto findsMarksAsCleared = [&](const DrawList::Batch& batch) { return TakesMarksUpToAsNone(batch, highest); };
    const bool clears = testsDepth || !std::ranges::all_of(list.Batches(), findsMarksAsCleared);
    if (clears)
        ClearDepthAndStencil();
    int marked = clears ? 0 : highest;
    for (const DrawList::Batch& batch : list.Batches())
        marked = std::max(marked, MaterialMarkOf(batch));
    target.SetHighestMaterialMark(marked);
}

int Device::UnusedMark(const Surface& target)
{
    const int highest = target.HighestMaterialMark();
    return highest < Surface::MostMaterialMark ? highest + 1 : 1;
}

void Device::ClearDepthAndStencil()
{
    glDisable(GL_SCISSOR_TEST);
    glStencilMask(AllStencilBits);
    glDepthMask(GL_TRUE);
    glClear(GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

// Opaque surfaces first, so that what blends with them, or lies on them, finds them; then the rest in order, from
// the first that shows.
void Device::DrawBatches(Surface& target, const DrawList& list, std::size_t firstFlat)
{
    const auto meshOf = [&](const DrawList::Batch& batch) -> const MeshDraw& {
        return list.Meshes()[static_cast<std::size_t>(batch.mesh)];
    };
    const auto isOpaqueMesh = [&](const DrawList::Batch& batch) {
        return batch.mesh >= 0 && IsOpaqueSurface(meshOf(batch));
    };
    int solidTriangles = 0;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (isOpaqueMesh(batch))
            solidTriangles += TrianglesOf(meshOf(batch));
    }
    PartsHandedOver parts(solidTriangles, partsOfALongList);
    for (const MeshPass pass : {MeshPass::Surface, MeshPass::Outline})
        DrawNearestFirst(list, pass, parts);
    for (std::size_t index = firstFlat; index < list.Batches().size(); ++index) {
        const DrawList::Batch& batch = list.Batches()[index];
        if (batch.mesh < 0)
            Draw(target, batch, list.Viewport(),
                 ShowsPictureAsItStands(list, batch) ? Reading::AsItStands : Reading::AsDrawn);
        else if (!isOpaqueMesh(batch))
            DrawMesh(list, meshOf(batch));
    }
    // What the caller does next (finding where the list drew, the next target's setting up) need not wait for the
    // last part to be shaded.
    if (parts.IsInParts())
        HandOver();
}

// The list runs from far to near. Drawn the other way, a surface hides what lies behind it before that is shaded,
// which the depth test would hide in the end anyway; a renderer's own parts keep their order.
void Device::DrawNearestFirst(const DrawList& list, MeshPass pass, PartsHandedOver& parts)
{
    std::vector<const MeshDraw*> draws;
    for (const DrawList::Batch& batch : list.Batches()) {
        if (batch.mesh < 0)
            continue;
        const MeshDraw& draw = list.Meshes()[static_cast<std::size_t>(batch.mesh)];
        if (draw.pass == pass && IsOpaqueSurface(draw))
            draws.push_back(&draw);
    }
    for (auto end = draws.end(); end != draws.begin();) {
        auto begin = std::prev(end);
        while (begin != draws.begin() && IsSameRenderer(**std::prev(begin), **begin))
            --begin;
        int triangles = 0;
        for (auto draw = begin; draw != end; ++draw) {
            DrawMesh(list, **draw);
            triangles += TrianglesOf(**draw);
        }
        if (parts.Submitted(triangles))
            HandOver();
        end = begin;
    }
}

// Without scissor, scaling or blending, a software device copies the rows as they are rather than drawing them.
void Device::Copy(Surface& source, const PixelRect& from, Surface& target, const PixelRect& to)
{
    target.BindForDrawing(false);
    source.BindForReading();
    glDisable(GL_SCISSOR_TEST);
    glBlitFramebuffer(from.x, from.y, from.x + from.width, from.y + from.height, to.x, to.y, to.x + to.width,
                      to.y + to.height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    target.BindForDrawing(false);
}

void Device::Present(Surface& picture, const PixelRect& area, glm::ivec2 windowSize)
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    // Black is wanted only beside a picture that leaves part of the window: a software device would otherwise
    // clear every pixel of the window before the picture covers it.
    if (area != PixelRect{0, 0, windowSize.x, windowSize.y}) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    const bool isScaled = area.width != picture.Width() || area.height != picture.Height();
    glViewport(area.x, area.y, area.width, area.height);
    picture.DrawOver(isScaled);
}

void Device::Finish()
{
    glFinish();
}

void Device::HandOver()
{
    glFlush();
}

bool Device::Compiles(const Shader& shader)
{
    try {
        ProgramFor(shader, {});
        return true;
    } catch (const std::runtime_error&) {
        return false;
    }
}

bool Device::Reads(const Shader& shader, std::string_view property)
{
    auto found = readProperties.find(&shader);
    if (found == readProperties.end())
        found = readProperties.emplace(&shader, PropertiesRead(shader)).first;
    return std::ranges::count(found->second, property) > 0;
}

std::vector<std::string> Device::PropertiesRead(const Shader& shader)
{
    std::vector<std::string> properties;
    try {
        for (const ProgramVariant& variant : VariantsReadingAll(shader)) {
            for (const Program::Uniform& uniform : ProgramFor(shader, variant).Uniforms()) {
                if (uniform.name != BackdropProperty && std::ranges::count(properties, uniform.name) == 0)
                    properties.push_back(uniform.name);
            }
        }
    } catch (const std::runtime_error&) {
        // A shader that does not compile reads nothing; its draws report it.
    }
    return properties;
}

void Device::Draw(Surface& target, const DrawList::Batch& batch, const PixelRect& viewport, Reading reading,
                  const std::optional<DrawnPart>& part)
{
    const DrawState& state = batch.state;
    const Shader& shader = state.material ? state.material->GetShader() : Shader::Default();
    if (shader.readsBackdrop)
        CopyBackdrop(target);

    const bool isAsItStands = reading == Reading::AsItStands;
    const std::string keywords = isAsItStands ? std::string(AsItStandsKeyword) : FlatKeywordsOf(batch);
    const Program& program = ProgramFor(shader, {.cutsOutShape = CutsOutShape(state, shader), .keywords = keywords});
    program.Use();
    SetUniforms(program, state, isAsItStands || shader.samplesNearest);
    SetScissor(MovedClip(part ? part->scissor : state.clip.value_or(viewport)));
    SetStencil(state);
    SetFlatDepthState(state);
    SetBlending(batch);
    SetColorWriting(state.maskRole == MaskRole::Content);
    if (meshArrayState.isBound)
        RestoreFlatVertices();
    glDrawArrays(GL_TRIANGLES, part ? part->first : batch.first, part ? part->count : batch.count);
}

void Device::DrawMesh(const DrawList& list, const MeshDraw& draw)
{
    const MeshBuffers::Range range = draw.buffers->SubMesh(draw.subMesh, draw.detail);
    if (range.count == 0)
        return;
    const Shader& shader = ShaderOf(draw);
    const MeshLights& lights = list.Lights()[static_cast<std::size_t>(draw.lights)];
    const std::optional<Color32> pictureColor = PictureColorOf(draw);
    const Program& program =
        ProgramFor(shader, {.meshPass = static_cast<std::uint8_t>(draw.pass),
                            .keywords = MeshKeywordsOf(list, draw, lights, pictureColor.has_value())});
    program.Use();
    SetUniforms(program, {.material = draw.material});
    SetMeshUniforms(program, list, draw);
    if (pictureColor)
        SetColorUniform(program, program.EngineUniforms().pictureColor, SampledColor(*pictureColor));
    SetMeshPassState(shader, draw);
    SetColorWriting(true);
    BindMeshVertices(draw);
    const std::size_t indexSize = draw.buffers->IndexSize();
    glDrawRangeElements(GL_TRIANGLES, range.lowestVertex, range.highestVertex, range.count,
                        indexSize == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                        reinterpret_cast<const void*>(static_cast<std::size_t>(range.first) * indexSize));
}

// The mesh array stays bound until a flat draw or the end of the list, and is pointed again only at other buffers.
// The index buffer is bound at every draw: an upload between two draws may have bound another.
void Device::BindMeshVertices(const MeshDraw& draw)
{
    if (!meshArrayState.isBound) {
        glBindVertexArray(meshArray);
        meshArrayState = {.isBound = true};
    }
    const unsigned bent = draw.shapes ? draw.shapes->Buffer(*draw.buffers) : 0;
    const unsigned shape = bent != 0 ? bent : draw.buffers->ShapeBuffer();
    if (shape != meshArrayState.shapeBuffer) {
        DescribeShapeVertices(shape);
        meshArrayState.shapeBuffer = shape;
    }
    if (draw.buffers->StreamBuffer() != meshArrayState.streamBuffer) {
        DescribeStreamVertices(draw.buffers->StreamBuffer());
        meshArrayState.streamBuffer = draw.buffers->StreamBuffer();
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, draw.buffers->IndexBuffer());
}

// The buffers that the mesh array last pointed to are forgotten with it: between two lists, one of them may have
// been deleted and its name given to another.
void Device::RestoreFlatVertices()
{
    glBindVertexArray(flatArray);
    glBindBuffer(GL_ARRAY_BUFFER, flatBuffer);
    meshArrayState = {};
}

void Device::SetMeshUniforms(const Program& program, const DrawList& list, const MeshDraw& draw)
{
    const Program::MeshUniforms& at = program.EngineUniforms();
    const MeshLights& lights = list.Lights()[static_cast<std::size_t>(draw.lights)];
    using Shape = Program::Shape;
    SetMatrixUniform(program, at.objectToWorld, draw.localToWorld);
    SetMatrixUniform(program, at.worldToClip, list.WorldToClip());
    SetMatrixUniform(program, at.projection, draw.projection);
    program.Set(at.eye, Shape::Vector3, FloatsOf(list.Eye()));
    program.Set(at.clipPlanes, Shape::Vector2, FloatsOf(list.ClipPlanes()));
    program.Set(at.lightDirection, Shape::Vector3, FloatsOf(lights.direction));
    program.Set(at.lightColor, Shape::Vector3, std::array{lights.color.r, lights.color.g, lights.color.b});
    program.Set(at.pointCount, Shape::Int, std::array{static_cast<float>(lights.pointCount)});
    program.Set(at.points, Shape::Vector4, FloatsOf(lights.points));
    std::array<Vector3, MeshLights::MaxPointLights> pointColors{};
    for (std::size_t index = 0; index < pointColors.size(); ++index)
        pointColors[index] = {lights.pointColors[index].r, lights.pointColors[index].g, lights.pointColors[index].b};
    program.Set(at.pointColors, Shape::Vector3, FloatsOf(pointColors));
    const Color shadow = draw.shadowColor;
    SetColorUniform(program, at.shadowColor, {shadow.r * shadow.a, shadow.g * shadow.a, shadow.b * shadow.a, shadow.a});
    program.Set(at.viewportSize, Shape::Vector2,
                std::array{static_cast<float>(list.Viewport().width), static_cast<float>(list.Viewport().height)});
    program.Set(at.marksOutlines, Shape::Int, std::array{MarksOutlines(list, draw) ? 1.0f : 0.0f});
}

const Program& Device::ProgramFor(const Shader& shader, const ProgramVariant& variant)
{
    const auto key = std::make_pair(&shader, variant);
    const auto found = programs.find(key);
    if (found != programs.end())
        return found->second;
    return programs.try_emplace(key, shader, variant).first->second;
}

void Device::SetUniforms(const Program& program, const DrawState& state, bool isNearest)
{
    const Material* material = state.material;
    for (const Program::Uniform& uniform : program.Uniforms()) {
        if (uniform.type == Program::Type::Float) {
            program.Set(uniform.location, Program::Shape::Float,
                        std::array{material ? material->GetFloat(uniform.name) : 0.0f});
        } else if (uniform.type == Program::Type::Color) {
            SetColorUniform(program, uniform.location, ColorOf(material, uniform.name));
        } else if (uniform.name == BackdropProperty && backdrop) {
            backdrop->BindForSampling(uniform.unit, std::nullopt, false);
        } else if (uniform.name == Material::MainTextureProperty && state.texture) {
            BindTexture(uniform.unit, state.texture, state.mipLevel, state.repeats, isNearest);
        } else {
            const Texture* texture = material ? material->GetTexture(uniform.name).Get() : nullptr;
            BindTexture(uniform.unit, texture, std::nullopt, false);
        }
    }
}

void Device::BindTexture(int unit, const Texture* texture, std::optional<int> mipLevel, bool repeats, bool isNearest)
{
    if (texture)
        texture->DeviceSurface().BindForSampling(unit, mipLevel, repeats, isNearest);
    else
        white.BindForSampling(unit, 0, false);
}

void Device::CopyBackdrop(const Surface& target)
{
    if (!backdrop || backdrop->Width() != target.Width() || backdrop->Height() != target.Height())
        backdrop = std::make_unique<Surface>(target.Width(), target.Height(), Surface::Format::Color);
    backdrop->CopyFramebuffer();
}

} // namespace Engine::Gl
