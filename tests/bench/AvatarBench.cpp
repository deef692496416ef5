/*
 * Measures how long a character takes to assemble and destroy. The bundles and models are loaded
 * once before the timed loop; each pass then instantiates every part, registers it with an
 * AvatarBuilder, builds the character and destroys the work object.
 */
#include "engine/assets/Bundle.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/Template.h"
#include "engine/assets/models/Model.h"
#include "engine/base/Files.h"
#include "engine/meshes/SkinnedMeshRenderer.h"
#include "engine/scene/Application.h"
#include "engine/scene/GameObject.h"
#include "game/avatar/AvatarBuilder.h"
#include "game/avatar/OstrelAvatarParam.h"

#include <benchmark/benchmark.h>

namespace VQX {
namespace {

// The parts of the sample's first warden in uniform with her sword: bundle, model, kind, and the joint it hangs on.
struct PartSource {
    const char* bundle;
    const char* model;
    PartsKind kind;
    // Empty for a part that is registered without a joint.
    const char* connectBone;
};

// The order matters to the benchmark, which finds the model of an entry in `loaded` by the same
// index. The sword is listed twice, so its model is instantiated twice, once for each kind.
constexpr PartSource Parts[] = {
    {"resident/resource-resident-game", "PRF_BASE_0000", PartsKind::Base, ""},
    {"resident/resource-resident-game", "PRF_SHADOW_0000", PartsKind::Shadow, ""},
    {"avatar/hair/hair_0001", "MDL_HAIR_0001_00", PartsKind::Face, ""},
    {"avatar/face/face_0001_00", "MDL_FACE_0001_00", PartsKind::Face, ""},
    {"avatar/dress/dress_0001", "MDL_DRESS_0001_00", PartsKind::Dress, ""},
    {"avatar/swd/swd_0001", "MDL_SWD_0001", PartsKind::Dress, "j_weapon_R"},
    {"avatar/swd/swd_0001", "MDL_SWD_0001", PartsKind::Shadow, "j_weapon_R"},
};

struct LoadedPart {
    // Shares ownership of the bundle, so that it lives at least as long as this entry.
    std::shared_ptr<Engine::Bundle> bundle;
    Asset<Engine::Model> model;
};

// Making her parts from their models, merging them into one character of three meshes with her proportions, and
// destroying her again. The models stay loaded.
void OneAvatarBuild(benchmark::State& state)
{
    // Declared first and so destroyed last, after the models and bundles.
    const Engine::Application application;
    std::vector<LoadedPart> loaded;
    for (const PartSource& source : Parts) {
        const std::string path = Engine::ContentFolder::StreamingAssetsPath() + "/AssetBundles/Linux/" + source.bundle;
        auto bundle = Engine::Bundle::Open(Engine::Files::Read(path).value_or(""), path);
        loaded.push_back({bundle, bundle->Load<Engine::Model>(source.model)});
    }
    const auto body = std::make_shared<OstrelAvatarUnitParam>();
    body->rootScale = 1.03f;
    body->legLength = 1.04f;
    int vertices = 0;
    for (auto _ : state) {
        AvatarBuilder builder;
        // Each pass needs a new work object, since the last one was destroyed with its pass.
        builder.workGO = GameObject::Create("unit");
        builder.avatarUnitParam = body;
        for (std::size_t index = 0; index < std::size(Parts); ++index) {
            const Ref<GameObject> part = loaded[index].model->Objects()->Instantiate();
            const std::string_view bone = Parts[index].connectBone;
            if (bone.empty())
                builder.RegisterParts(Parts[index].kind, part, nullptr, nullptr, 0);
            else
                builder.RegisterParts(Parts[index].kind, part, std::string(bone), Vector3(0), Vector3(0), 1, true,
                                      nullptr, nullptr, 0);
        }
        const Ref<GameObject> avatar = builder.Build();
        // Read before the work object is destroyed; the lookup is a part of the timed pass.
        vertices = avatar->Find<SkinnedMeshRenderer>("Dress")->SharedMesh()->VertexCount();
        // Destroyed within the pass, so that its cost is counted and characters do not pile up
        // from pass to pass.
        builder.workGO->DestroyNow();
    }
    // The count from the last pass, which shows that the dress mesh was really built.
    state.counters["dress_vertices"] = vertices;
}

} // namespace
} // namespace VQX

BENCHMARK(VQX::OneAvatarBuild)->Unit(benchmark::kMillisecond);
