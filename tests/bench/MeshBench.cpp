#include "engine/base/StableSort.h"
#include "engine/device/Screen.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Graphics.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/RenderTexture.h"
#include "engine/graphics/Shader.h"
#include "engine/graphics/gl/Device.h"
#include "engine/graphics/gl/MeshLayout.h"
#include "engine/graphics/gl/MeshSource.h"
#include "engine/graphics/gl/PartsHandedOver.h"
#include "engine/graphics/gl/Program.h"
#include "engine/graphics/gl/Surface.h"
#include "engine/graphics/particles/ParticleSystem.h"
#include "engine/meshes/Mesh.h"
#include "engine/meshes/MeshCombiner.h"
#include "engine/meshes/MeshRenderer.h"
#include "engine/meshes/MeshShaping.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "tests/support/MeshShapes.h"

#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <stdexcept>

// Eight characters of 110 joints and about 10,000 triangles each, bent every frame, toon-shaded with outlines and
// ground shadows, among 200 sparks, drawn by the software driver at 1280x720, and the same passes through bare GL
// calls; both count the processor time of all threads, the device's drawing threads among them. The goals: under 2 ms
// a frame outside the GL driver, under 16 ms in all, within 1.05 times the processor time of the bare draw; and a
// character merged from its parts in under 20 ms.
namespace Engine {
namespace {

using Testing::MakeBox;
using Testing::MakeLimb;

constexpr int ScreenWidth = 1280;
constexpr int ScreenHeight = 720;
constexpr float FrameSeconds = 1.0f / 30;
constexpr int CharacterCount = 8;
constexpr int ChainCount = 22;
constexpr int BonesPerChain = 5;
constexpr float BoneSpacing = 0.09f;
constexpr float OutlineWidth = 0.006f;
constexpr float SwayDegrees = 12;
// Sparks round each character: 25 a second that live a second, 200 in all.
constexpr float SparksPerSecond = 25;

// Which chains each part covers: body, dress, hair, face, sword, and the coarse shape that throws the shadow.
struct PartPlan {
    const char* name;
    int firstChain;
    int chainCount;
    float radius;
    int rings = 12;
    int sides = 20;
};
constexpr std::string_view ShadowPart = "SHADOW";
constexpr std::array<PartPlan, 6> Parts = {{{"BODY", 0, 10, 0.05f},
                                            {"DRESS", 10, 6, 0.07f},
                                            {"HAIR", 16, 4, 0.04f},
                                            {"FACE", 20, 1, 0.09f},
                                            {"SWD", 21, 1, 0.02f},
                                            {ShadowPart.data(), 0, ChainCount, 0.06f, 4, 6}}};

std::string JointName(int chain, int bone)
{
    return fmt::format("j_{:02}_{}", chain, bone);
}

Vector3 ChainBase(int chain)
{
    const float angle = static_cast<float>(chain) * 2.4f;
    const float reach = 0.04f + 0.012f * static_cast<float>(chain % 7);
    return {std::cos(angle) * reach, 0.02f + 0.03f * static_cast<float>(chain % 5), std::sin(angle) * reach};
}

// A tube for each chain, its weights turned to the chain's joints, as a part's model would have them.
Asset<Mesh> PartMesh(const PartPlan& plan)
{
    MeshCombiner combiner;
    combiner.BeginSubMesh();
    std::vector<Matrix4> bindPoses;
    std::vector<Asset<Mesh>> limbs;
    for (int chain = plan.firstChain; chain < plan.firstChain + plan.chainCount; ++chain) {
        Asset<Mesh> limb =
            MakeLimb(plan.radius, BoneSpacing * (BonesPerChain - 1), plan.rings, plan.sides, BonesPerChain);
        const Vector3 base = ChainBase(chain);
        std::vector<Vector3> moved = limb->Vertices();
        for (Vector3& position : moved)
            position += base;
        std::vector<BoneWeight> weights = limb->BoneWeights();
        for (BoneWeight& weight : weights) {
            for (int& index : weight.index)
                index += (chain - plan.firstChain) * BonesPerChain;
        }
        std::vector<Vector3> normals = limb->Normals();
        std::vector<std::uint32_t> triangles = limb->Triangles(0);
        limb->SetVertices(std::move(moved));
        limb->SetNormals(std::move(normals));
        limb->SetBoneWeights(std::move(weights));
        limb->SetSubMeshCount(1);
        limb->SetTriangles(std::move(triangles), 0);
        for (int bone = 0; bone < BonesPerChain; ++bone)
            bindPoses.push_back(glm::translate(Matrix4(1.0f), -(base + Vector3(0, BoneSpacing * bone, 0))));
        combiner.AddTriangles(*limb, 0);
        limbs.push_back(std::move(limb));
    }
    Asset<Mesh> mesh = combiner.Build(fmt::format("{}_0001", plan.name), std::move(bindPoses));
    if (std::string_view(plan.name) == "FACE") {
        std::vector<Vector3> open(static_cast<std::size_t>(mesh->VertexCount()), Vector3(0, -0.01f, 0));
        mesh->AddBlendShapeFrame("mouth_a", {.vertices = std::move(open)});
    }
    return mesh;
}

// A skeleton of 110 joints and one skinned renderer for each part, as the parts stand before they are merged.
struct CharacterParts {
    Ref<GameObject> root;
    Ref<GameObject> skeleton;
    std::vector<Ref<SkinnedMeshRenderer>> renderers;
};

CharacterParts MakeParts(const std::vector<Asset<Mesh>>& meshes, const Asset<Material>& material, Vector3 position)
{
    CharacterParts parts;
    parts.root = GameObject::Create("Unit");
    parts.root->GetTransform()->SetPosition(position);
    parts.skeleton = GameObject::Create("root_base", parts.root);
    for (int chain = 0; chain < ChainCount; ++chain) {
        Ref<GameObject> parent = parts.skeleton;
        for (int bone = 0; bone < BonesPerChain; ++bone) {
            parent = GameObject::Create(JointName(chain, bone), parent);
            parent->GetTransform()->SetLocalPosition(bone == 0 ? ChainBase(chain) : Vector3(0, BoneSpacing, 0));
        }
    }
    for (std::size_t part = 0; part < Parts.size(); ++part) {
        const Ref<GameObject> object = GameObject::Create(Parts[part].name, parts.root);
        const auto renderer = object->AddComponent<SkinnedMeshRenderer>();
        renderer->SetSharedMesh(meshes[part]);
        renderer->SetMaterial(material);
        std::vector<std::string> names;
        for (int chain = Parts[part].firstChain; chain < Parts[part].firstChain + Parts[part].chainCount; ++chain) {
            for (int bone = 0; bone < BonesPerChain; ++bone)
                names.push_back(JointName(chain, bone));
        }
        if (!renderer->BindBones(*parts.skeleton->GetTransform(), names).empty())
            throw std::logic_error("a joint is missing");
        parts.renderers.push_back(renderer);
    }
    return parts;
}

bool IsShadow(const SkinnedMeshRenderer& part)
{
    return part.Name() == ShadowPart;
}

// Bakes each part where it stands, gives its weights the merged skeleton's indices by name, and merges the parts into
// one renderer, "Dress", and the shadow's into another, "Shadow", whose bones are the skeleton's; the parts are then
// switched off.
Ref<SkinnedMeshRenderer> MergeKind(const CharacterParts& parts, bool shadows)
{
    std::map<std::string, int, std::less<>> boneIndex;
    std::vector<Ref<Transform>> bones;
    std::vector<Matrix4> bindPoses;
    MeshCombiner combiner;
    combiner.BeginSubMesh();
    std::vector<Asset<Mesh>> baked;
    for (const Ref<SkinnedMeshRenderer>& part : parts.renderers) {
        if (IsShadow(*part) != shadows)
            continue;
        const Mesh& mesh = *part->SharedMesh();
        for (std::size_t slot = 0; slot < part->Bones().size(); ++slot) {
            const Ref<Transform>& bone = part->Bones()[slot];
            if (boneIndex.try_emplace(bone->Name(), static_cast<int>(bones.size())).second) {
                bones.push_back(bone);
                bindPoses.push_back(mesh.BindPoses()[slot]);
            }
        }
        std::vector<BoneWeight> weights = mesh.BoneWeights();
        for (BoneWeight& weight : weights) {
            for (int& index : weight.index)
                index = boneIndex.find(part->Bones()[static_cast<std::size_t>(index)]->Name())->second;
        }
        Asset<Mesh> bake = Mesh::Create(mesh.Name());
        part->BakeMesh(*bake);
        for (const BlendShape& shape : mesh.BlendShapes()) {
            for (const BlendShapeFrame& frame : shape.frames)
                bake->AddBlendShapeFrame(shape.name, frame);
        }
        combiner.AddVertices(*bake, weights);
        combiner.AddTriangles(*bake, 0);
        part->SetEnabled(false);
        baked.push_back(std::move(bake));
    }
    const char* name = shadows ? "Shadow" : "Dress";
    const Ref<GameObject> merged = GameObject::Create(name, parts.root);
    const auto renderer = merged->AddComponent<SkinnedMeshRenderer>();
    renderer->SetSharedMesh(combiner.Build(name, std::move(bindPoses)));
    renderer->SetSharedMaterials(parts.renderers.front()->SharedMaterials());
    renderer->SetBones(std::move(bones));
    renderer->SetRootBone(parts.skeleton->GetTransform());
    renderer->SetShadowCasting(shadows ? ShadowCasting::ShadowsOnly : ShadowCasting::Off);
    renderer->RecalculateBounds();
    return renderer;
}

struct MergedCharacter {
    Ref<SkinnedMeshRenderer> dress;
    Ref<SkinnedMeshRenderer> shadow;
};

MergedCharacter MergeParts(const CharacterParts& parts)
{
    return {.dress = MergeKind(parts, false), .shadow = MergeKind(parts, true)};
}

void Sway(const CharacterParts& parts, float time, int character)
{
    for (const auto& chain : parts.skeleton->ChildList()) {
        float phase = static_cast<float>(character);
        for (GameObject* joint = chain.get(); joint;) {
            joint->GetTransform()->SetLocalEulerAngles({0, 0, SwayDegrees * std::sin(time * 3 + phase)});
            phase += 0.7f;
            joint = joint->ChildCount() > 0 ? joint->ChildList().front().get() : nullptr;
        }
    }
}

Ref<ParticleSystem> AddSparks(const Ref<GameObject>& character)
{
    const Ref<GameObject> object = GameObject::Create("Sparks", character);
    object->GetTransform()->SetLocalPosition({0, 0.3f, 0});
    const auto sparks = object->AddComponent<ParticleSystem>();
    EmitterSettings& settings = sparks->Settings();
    settings.loop = true;
    settings.prewarm = true;
    settings.rate = SparksPerSecond;
    settings.shape = EmitterSettings::Shape::Sphere;
    settings.radius = 0.3f;
    settings.speed = {0.1f, 0.3f};
    settings.startSize = {0.03f, 0.06f};
    settings.colors = {{1, 0.85f, 0.4f, 1}, {1, 0.6f, 0.3f, 1}};
    settings.alphaOverLife = {1, 0};
    sparks->Play();
    return sparks;
}

// The stage: the eight characters in a row before a camera, over a ground that takes their shadows, with sparks.
class CharacterStage {
public:
    CharacterStage()
    {
        Screen::SetResolution(ScreenWidth, ScreenHeight, false);
        material->SetFloat("_Outline_Width", OutlineWidth);
        material->SetColor(Material::ColorProperty, {0.9f, 0.75f, 0.8f, 1});
        std::vector<Asset<Mesh>> meshes;
        for (const PartPlan& plan : Parts)
            meshes.push_back(PartMesh(plan));
        for (int index = 0; index < CharacterCount; ++index) {
            const float x = (static_cast<float>(index) - (CharacterCount - 1) / 2.0f) * 0.55f;
            characters.push_back(MakeParts(meshes, material, {x, 0, 0}));
            merged.push_back(MergeParts(characters.back()));
            sparks.push_back(AddSparks(characters.back().root));
        }

        const Ref<GameObject> cameraObject = GameObject::Create("Camera");
        cameraObject->GetTransform()->SetPosition({0, 0.9f, -3.4f});
        cameraObject->GetTransform()->SetEulerAngles({10, 0, 0});
        camera = cameraObject->AddComponent<Camera>();
        camera->SetFieldOfView(40);
        camera->SetBackgroundColor({0.55f, 0.7f, 0.85f, 1});

        light = GameObject::Create("Light")->AddComponent<Light>();
        light->GetTransform()->SetEulerAngles({50, -30, 0});
        light->SetGroundShadows(true);
        const Ref<GameObject> ground = GameObject::Create("Ground");
        const auto groundRenderer = ground->AddComponent<MeshRenderer>();
        groundRenderer->SetSharedMesh(groundMesh);
        groundRenderer->SetMaterial(Material::Create(std::string(ShaderNames::Unlit)));
        groundRenderer->SetShadowCasting(ShadowCasting::Off);
        Animate();
    }

    void Animate()
    {
        time += FrameSeconds;
        application.Step(FrameSeconds);
        for (std::size_t index = 0; index < characters.size(); ++index) {
            Sway(characters[index], time, static_cast<int>(index));
            merged[index].dress->SetBlendShapeWeight("mouth_a", 50 + 50 * std::sin(time * 5));
        }
    }

    const Camera& GetCamera() const { return *camera; }
    const Light& GetLight() const { return *light; }
    const Asset<Mesh>& GroundMesh() const { return groundMesh; }
    const std::vector<MergedCharacter>& Merged() const { return merged; }
    const std::vector<CharacterParts>& Characters() const { return characters; }
    const std::vector<Ref<ParticleSystem>>& Sparks() const { return sparks; }
    const Material& ToonMaterial() const { return *material; }

private:
    Application application;
    Asset<Material> material = Material::Create(std::string(ShaderNames::Toon));
    std::vector<CharacterParts> characters;
    std::vector<MergedCharacter> merged;
    std::vector<Ref<ParticleSystem>> sparks;
    Ref<Camera> camera;
    Ref<Light> light;
    Asset<Mesh> groundMesh = MakeBox({8, 0.02f, 4}, {0, -0.01f, 1});
    float time = 0;
};

// Goal: under 2 ms.
void CharactersOutsideTheDriver(benchmark::State& state)
{
    CharacterStage stage;
    DrawList list;
    for (auto _ : state) {
        stage.Animate();
        Graphics::Collect(&stage.GetCamera(), list);
    }
    state.counters["mesh_draws"] = static_cast<double>(list.Meshes().size());
    state.counters["triangles"] = stage.Merged().front().dress->SharedMesh()->TriangleCount();
}

// Goal: under 16 ms.
void CharactersDrawn(benchmark::State& state)
{
    CharacterStage stage;
    Graphics::RenderFrame(); // which compiles the shaders
    Gl::Device::Get().Finish();
    for (auto _ : state) {
        stage.Animate();
        Graphics::RenderFrame();
        Gl::Device::Get().Finish();
    }
}

// The bare draw's programs take the engine's own vertex stage, with its pass defined as the engine defines it, so
// that the vertex work (the bones, the thin features grown to a pixel's width, the outline's least width, the shadow
// laid on the ground) is the same on both sides whatever that stage comes to do; only the fragments are written by
// hand, as small as the picture allows.
constexpr std::string_view BareFragment = R"(precision highp float;
in vec3 worldNormal;
uniform vec3 towardsLight;
uniform vec4 tint;
uniform vec4 shadowTint;
out vec4 result;
void main()
{
#if defined(OUTLINE_PASS) || defined(GROUND_SHADOW_PASS)
    result = tint;
#else
    float lit = smoothstep(0.47, 0.53, dot(normalize(worldNormal), towardsLight) * 0.5 + 0.5);
    result = vec4(tint.rgb * mix(shadowTint.rgb, vec3(1.0), lit), 1.0);
#endif
}
)";

// The sparks: quads already in clip space, a soft dot times the spark's colour, premultiplied.
constexpr std::string_view BareSparkVertex = R"(#version 300 es
layout(location = 0) in vec4 inPosition;
layout(location = 1) in vec4 inColor;
layout(location = 2) in vec2 inUv;
out vec4 color;
out vec2 uv;
void main()
{
    color = vec4(inColor.rgb * inColor.a, inColor.a);
    uv = inUv;
    gl_Position = inPosition;
}
)";

constexpr std::string_view BareSparkFragment = R"(#version 300 es
precision highp float;
in vec4 color;
in vec2 uv;
uniform sampler2D picture;
out vec4 result;
void main()
{
    result = texture(picture, uv) * color;
}
)";

constexpr int SparkDotSize = 64;
// The toon shading's shaded side, as the toon shader gives it by default.
constexpr Color ToonShadedTint = {0.62f, 0.56f, 0.66f, 1};

GLuint Compile(GLenum kind, std::string_view source)
{
    const GLuint stage = glCreateShader(kind);
    const char* text = source.data();
    const auto length = static_cast<GLint>(source.size());
    glShaderSource(stage, 1, &text, &length);
    glCompileShader(stage);
    return stage;
}

GLuint Link(std::string_view vertex, std::string_view fragment)
{
    const GLuint program = glCreateProgram();
    glAttachShader(program, Compile(GL_VERTEX_SHADER, vertex));
    glAttachShader(program, Compile(GL_FRAGMENT_SHADER, fragment));
    glLinkProgram(program);
    return program;
}

// The passes that the bare draw makes, each with the define that the engine gives its program.
enum class BarePass { Surface, Outline, GroundShadow };
constexpr std::array<std::string_view, 3> BarePassDefines = {"", "#define OUTLINE_PASS\n",
                                                             "#define GROUND_SHADOW_PASS\n"};

struct BareProgram {
    GLuint id = 0;
    std::map<std::string, GLint, std::less<>> locations;
};

BareProgram LinkPass(BarePass pass)
{
    const std::string head = fmt::format("{}{}", Gl::ShaderVersion, BarePassDefines.at(static_cast<std::size_t>(pass)));
    BareProgram program{.id = Link(head + std::string(Gl::MeshSource::Vertex), head + std::string(BareFragment))};
    for (const char* name : {"engineObjectToWorld", "engineWorldToClip", "engineProjection", "engineViewportSize",
                             "_Color", "_Outline_Width", "towardsLight", "tint", "shadowTint"})
        program.locations[name] = glGetUniformLocation(program.id, name);
    return program;
}

// The same characters drawn by hand: three passes each of one draw call, with what the engine would upload and the
// engine's vertex stage; then each character's sparks, farthest first, in one draw call. Each frame the dress, its
// mouth opened, and the shadow are bent by the engine's own bending, on this thread, and uploaded: the engine bends
// them likewise, spread over the cores.
class BareDraw {
public:
    explicit BareDraw(const CharacterStage& stage) : stage(stage)
    {
        Gl::Device::Get(); // which makes the context
        for (const BarePass pass : {BarePass::Surface, BarePass::Outline, BarePass::GroundShadow})
            programs[static_cast<std::size_t>(pass)] = LinkPass(pass);
        groundProgram = LinkPass(BarePass::Surface);
        for (const MergedCharacter& character : stage.Merged()) {
            const Mesh& dress = *character.dress->SharedMesh();
            const Mesh& shadow = *character.shadow->SharedMesh();
            // The triangles that the engine draws in each pass: a skinned mesh's ground shadow draws its reduced ones.
            vertexArrays.push_back({Upload(dress, dress.Triangles(0)), Upload(shadow, shadow.ReducedTriangles(0))});
        }
        const Mesh& groundMesh = *stage.GroundMesh();
        ground = Upload(groundMesh, groundMesh.Triangles(0));
        depth = std::make_unique<Gl::Surface>(ScreenWidth, ScreenHeight, Gl::Surface::Format::Depth);
        PrepareSparks();
    }

    void Draw()
    {
        Gl::Surface& screen = Graphics::ScreenTexture().DeviceSurface();
        screen.BindForDrawing(*depth);
        glViewport(0, 0, ScreenWidth, ScreenHeight);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.55f, 0.7f, 0.85f, 1);
        glDepthMask(GL_TRUE);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        const Matrix4 worldToClip = stage.GetCamera().WorldToClip();
        for (BareProgram& program : programs)
            SetFrameUniforms(program, worldToClip);
        SetFrameUniforms(groundProgram, worldToClip);
        // Handed over to the device in the parts that the engine hands over its list in.
        Gl::PartsHandedOver parts(SolidTriangles());
        DrawGround();
        HandOverAfter(parts, TrianglesOf(ground));
        for (std::size_t index = 0; index < vertexArrays.size(); ++index) {
            const MergedCharacter& character = stage.Merged()[index];
            Bend(*character.dress, vertexArrays[index].dress);
            Bend(*character.shadow, vertexArrays[index].shadow);
            DrawCharacter(*character.dress, vertexArrays[index], index);
            HandOverAfter(parts, SolidTrianglesOf(vertexArrays[index]));
        }
        DrawSparks(worldToClip);
        glBindVertexArray(0);
        if (parts.IsInParts())
            glFlush();
    }

private:
    struct SparkVertex {
        Vector4 position;
        std::array<std::uint8_t, 4> color;
        Vector2 uv;
    };

    void PrepareSparks()
    {
        sparkProgram = Link(BareSparkVertex, BareSparkFragment);
        std::vector<std::uint8_t> dot(4 * SparkDotSize * SparkDotSize);
        for (int y = 0; y < SparkDotSize; ++y) {
            for (int x = 0; x < SparkDotSize; ++x) {
                const Vector2 at = (Vector2(x, y) + 0.5f) * 2.0f / float{SparkDotSize} - 1.0f;
                const float nearness = std::clamp(1 - glm::length(at), 0.0f, 1.0f);
                const auto alpha = static_cast<std::uint8_t>(std::lround(255 * glm::smoothstep(0.0f, 1.0f, nearness)));
                std::fill_n(dot.begin() + 4 * (y * SparkDotSize + x), 4, alpha); // white, premultiplied
            }
        }
        glGenTextures(1, &sparkTexture);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, sparkTexture);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, SparkDotSize, SparkDotSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, dot.data());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glGenVertexArrays(1, &sparkArray);
        glBindVertexArray(sparkArray);
        glGenBuffers(1, &sparkBuffer);
        glBindBuffer(GL_ARRAY_BUFFER, sparkBuffer);
        for (GLuint attribute : {0u, 1u, 2u})
            glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, sizeof(SparkVertex),
                              reinterpret_cast<void*>(offsetof(SparkVertex, position)));
        glVertexAttribPointer(1, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(SparkVertex),
                              reinterpret_cast<void*>(offsetof(SparkVertex, color)));
        glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(SparkVertex),
                              reinterpret_cast<void*>(offsetof(SparkVertex, uv)));
    }

    // Two triangles facing the camera round each spark, the farthest first.
    void AddSparksOf(ParticleSystem& sparks, const Matrix4& worldToClip)
    {
        const Transform& transform = *sparks.GetTransform();
        const Matrix4 toClip =
            worldToClip * glm::translate(Matrix4(1), transform.Position()) * glm::mat4_cast(transform.Rotation());
        std::vector<std::pair<float, const Particle*>> order;
        for (const Particle& particle : sparks.Particles()) {
            const Vector4 clip = toClip * Vector4(particle.position, 1);
            order.emplace_back(clip.z / clip.w, &particle);
        }
        StableSort(order, [](const auto& first, const auto& second) { return first.first > second.first; });
        const auto axis = [&](int row) {
            return glm::normalize(Vector3(worldToClip[0][row], worldToClip[1][row], worldToClip[2][row]));
        };
        const Vector3 right = axis(0);
        const Vector3 up = axis(1);
        const EmitterSettings& settings = sparks.Settings();
        for (const auto& [depthAt, particle] : order) {
            const Vector4 centre = toClip * Vector4(particle->position, 1);
            const float half = settings.SizeOf(*particle) / 2;
            const Color32 tint = Color32::From(settings.ColorOf(*particle));
            const std::array<std::uint8_t, 4> color = {tint.r, tint.g, tint.b, tint.a};
            const auto corner = [&](float x, float y) {
                const Vector4 offset = worldToClip * Vector4((right * x + up * y) * half, 0);
                sparkVertices.push_back({centre + offset, color, {(x + 1) / 2, (y + 1) / 2}});
            };
            for (const auto& [x, y] :
                 {std::pair{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}})
                corner(x, y);
        }
    }

    void DrawSparks(const Matrix4& worldToClip)
    {
        sparkVertices.clear();
        for (const Ref<ParticleSystem>& sparks : stage.Sparks())
            AddSparksOf(*sparks, worldToClip);
        glUseProgram(sparkProgram);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, sparkTexture);
        glBindVertexArray(sparkArray);
        glBindBuffer(GL_ARRAY_BUFFER, sparkBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sparkVertices.size() * sizeof(SparkVertex)),
                     sparkVertices.data(), GL_STREAM_DRAW);
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(sparkVertices.size()));
        glDepthMask(GL_TRUE);
    }

    // Its indices as the engine's mesh buffers keep them: two bytes each where every vertex they name fits, and
    // drawn with the lowest and highest vertex they name, so that the device reads and walks what it does for ours.
    struct Uploaded {
        GLuint vertexArray = 0;
        GLuint shapeBuffer = 0;
        GLsizei indexCount = 0;
        GLenum indexType = GL_UNSIGNED_INT;
        GLuint lowestVertex = 0;
        GLuint highestVertex = 0;
    };

    struct UploadedCharacter {
        Uploaded dress;
        Uploaded shadow;
    };

    // In the engine's own layout of both vertex buffers, so that the vertex stage reads what it reads in the engine.
    static Uploaded Upload(const Mesh& mesh, const std::vector<std::uint32_t>& triangles)
    {
        Uploaded uploaded{.indexCount = static_cast<GLsizei>(triangles.size())};
        glGenVertexArrays(1, &uploaded.vertexArray);
        glBindVertexArray(uploaded.vertexArray);
        GLuint buffers[3] = {};
        glGenBuffers(3, buffers);
        uploaded.shapeBuffer = buffers[0];
        UploadShape(uploaded, Gl::ShapeVerticesOf(mesh.Vertices(), mesh.Normals()));
        Gl::DescribeShapeVertices(buffers[0]);
        const std::vector<Gl::StreamVertex> streams = Gl::StreamVerticesOf(mesh);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(streams.size() * sizeof(Gl::StreamVertex)),
                     streams.data(), GL_STATIC_DRAW);
        Gl::DescribeStreamVertices(buffers[1]);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[2]);
        UploadIndices(uploaded, triangles);
        return uploaded;
    }

    static void UploadIndices(Uploaded& uploaded, const std::vector<std::uint32_t>& triangles)
    {
        if (triangles.empty())
            return;
        const auto [lowest, highest] = std::ranges::minmax(triangles);
        uploaded.lowestVertex = lowest;
        uploaded.highestVertex = highest;
        if (highest > std::numeric_limits<std::uint16_t>::max()) {
            glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)),
                         triangles.data(), GL_STATIC_DRAW);
            return;
        }
        const std::vector<std::uint16_t> shortIndices(triangles.begin(), triangles.end());
        uploaded.indexType = GL_UNSIGNED_SHORT;
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(shortIndices.size() * sizeof(std::uint16_t)),
                     shortIndices.data(), GL_STATIC_DRAW);
    }

    static void UploadShape(const Uploaded& uploaded, std::span<const Gl::ShapeVertex> shape)
    {
        glBindBuffer(GL_ARRAY_BUFFER, uploaded.shapeBuffer);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(shape.size_bytes()), shape.data(), GL_DYNAMIC_DRAW);
    }

    // The renderer's mesh as its bones bend it and its blend shapes (the dress's mouth) change it now, uploaded.
    void Bend(const SkinnedMeshRenderer& renderer, const Uploaded& uploaded)
    {
        const Mesh& mesh = *renderer.SharedMesh();
        weights.clear();
        for (int shape = 0; shape < mesh.BlendShapeCount(); ++shape)
            weights.push_back(renderer.GetBlendShapeWeight(shape));
        UploadShape(uploaded, BentShapeVertices(mesh, weights, renderer.SkinMatrices()));
    }

    BareProgram& ProgramFor(BarePass pass) { return programs[static_cast<std::size_t>(pass)]; }

    static int TrianglesOf(const Uploaded& uploaded) { return uploaded.indexCount / 3; }

    // A character's surface and outline, which the engine counts as solid, and its ground shadow, which it does not.
    static int SolidTrianglesOf(const UploadedCharacter& character) { return 2 * TrianglesOf(character.dress); }

    int SolidTriangles() const
    {
        int triangles = TrianglesOf(ground);
        for (const UploadedCharacter& character : vertexArrays)
            triangles += SolidTrianglesOf(character);
        return triangles;
    }

    static void HandOverAfter(Gl::PartsHandedOver& parts, int triangles)
    {
        if (parts.Submitted(triangles))
            glFlush();
    }

    // What stays the same through the frame, in each program: a program keeps its own uniforms.
    void SetFrameUniforms(BareProgram& program, const Matrix4& worldToClip)
    {
        glUseProgram(program.id);
        glUniformMatrix4fv(program.locations["engineWorldToClip"], 1, GL_FALSE, glm::value_ptr(worldToClip));
        const Vector3 towardsLight = -stage.GetLight().Direction();
        glUniform3fv(program.locations["towardsLight"], 1, glm::value_ptr(towardsLight));
        glUniform2f(program.locations["engineViewportSize"], ScreenWidth, ScreenHeight);
        glUniform1f(program.locations["_Outline_Width"], OutlineWidth);
        const Color color = stage.ToonMaterial().GetColor(Material::ColorProperty);
        glUniform4f(program.locations["_Color"], color.r, color.g, color.b, color.a);
    }

    // A pass's one draw: the object's place, its colour and that of its shaded side.
    void DrawPass(BareProgram& program, const Uploaded& uploaded, const Matrix4& objectToWorld, Color tint,
                  Color shaded = ToonShadedTint)
    {
        glUseProgram(program.id);
        glUniformMatrix4fv(program.locations["engineObjectToWorld"], 1, GL_FALSE, glm::value_ptr(objectToWorld));
        glUniform4f(program.locations["tint"], tint.r, tint.g, tint.b, tint.a);
        glUniform4f(program.locations["shadowTint"], shaded.r, shaded.g, shaded.b, shaded.a);
        if (&program == &ProgramFor(BarePass::GroundShadow))
            glUniformMatrix4fv(program.locations["engineProjection"], 1, GL_FALSE,
                               glm::value_ptr(*stage.GetLight().GroundProjection()));
        glBindVertexArray(uploaded.vertexArray);
        glDrawRangeElements(GL_TRIANGLES, uploaded.lowestVertex, uploaded.highestVertex, uploaded.indexCount,
                            uploaded.indexType, nullptr);
    }

    // The ground is unlit: its shaded side is as white as its lit one.
    void DrawGround()
    {
        glDisable(GL_BLEND);
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        DrawPass(groundProgram, ground, Matrix4(1.0f), Color::White(), Color::White());
    }

    void DrawCharacter(const SkinnedMeshRenderer& renderer, const UploadedCharacter& uploaded, std::size_t index)
    {
        const Matrix4& objectToWorld = renderer.GetTransform()->LocalToWorld();
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
        glDisable(GL_BLEND);
        DrawPass(ProgramFor(BarePass::Surface), uploaded.dress, objectToWorld, {0.9f, 0.75f, 0.8f, 1});
        glCullFace(GL_FRONT);
        DrawPass(ProgramFor(BarePass::Outline), uploaded.dress, objectToWorld, {0.16f, 0.11f, 0.13f, 1});
        glDisable(GL_CULL_FACE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glStencilFunc(GL_NOTEQUAL, 0x80, 0x80);
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glStencilMask(0x80);
        const SkinnedMeshRenderer& shadow = *stage.Merged()[index].shadow;
        DrawPass(ProgramFor(BarePass::GroundShadow), uploaded.shadow, shadow.GetTransform()->LocalToWorld(),
                 {0.045f, 0.036f, 0.054f, 0.45f});
        glDisable(GL_STENCIL_TEST);
        glDepthMask(GL_TRUE);
    }

    const CharacterStage& stage;
    std::array<BareProgram, BarePassDefines.size()> programs;
    BareProgram groundProgram;
    GLuint sparkProgram = 0;
    GLuint sparkTexture = 0;
    GLuint sparkArray = 0;
    GLuint sparkBuffer = 0;
    std::vector<SparkVertex> sparkVertices;
    std::vector<float> weights;
    std::vector<UploadedCharacter> vertexArrays;
    Uploaded ground;
    std::unique_ptr<Gl::Surface> depth;
};

// The measure for the ratio: the same frame, its animation included, drawn by hand.
void CharactersThroughBareCalls(benchmark::State& state)
{
    CharacterStage stage;
    BareDraw bare(stage);
    bare.Draw();
    Gl::Device::Get().Finish();
    for (auto _ : state) {
        stage.Animate();
        bare.Draw();
        Gl::Device::Get().Finish();
    }
}

// Goal: under 20 ms.
void MergeOneCharacterFromParts(benchmark::State& state)
{
    CharacterStage stage;
    std::vector<Asset<Mesh>> meshes;
    for (const PartPlan& plan : Parts)
        meshes.push_back(PartMesh(plan));
    for (auto _ : state) {
        state.PauseTiming();
        const CharacterParts parts = MakeParts(meshes, Material::Create(std::string(ShaderNames::Toon)), Vector3(0));
        state.ResumeTiming();
        const MergedCharacter merged = MergeParts(parts);
        benchmark::DoNotOptimize(merged.dress->SharedMesh()->VertexCount());
        state.PauseTiming();
        parts.root->DestroyNow();
        state.ResumeTiming();
    }
}

// Writes what the stage looks like into the working folder, for a look at it.
void CharacterStagePicture(benchmark::State& state)
{
    CharacterStage stage;
    for (auto _ : state)
        stage.Animate();
    Graphics::Capture().SavePng("mesh-bench.png");
}

// The same through the bare calls, into "mesh-bench-bare.png", to see that both draw the same passes.
void BareStagePicture(benchmark::State& state)
{
    CharacterStage stage;
    BareDraw bare(stage);
    for (auto _ : state) {
        stage.Animate();
        bare.Draw();
    }
    Graphics::ScreenTexture().DeviceSurface().Read(Gl::Surface::Alpha::Dropped).SavePng("mesh-bench-bare.png");
}

BENCHMARK(CharactersOutsideTheDriver)->Unit(benchmark::kMillisecond);
BENCHMARK(CharactersDrawn)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(CharactersThroughBareCalls)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime();
BENCHMARK(MergeOneCharacterFromParts)->Unit(benchmark::kMillisecond);
BENCHMARK(CharacterStagePicture)->Iterations(1);
BENCHMARK(BareStagePicture)->Iterations(1);

} // namespace
} // namespace Engine
