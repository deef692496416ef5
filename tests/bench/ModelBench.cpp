#include "engine/assets/Bundle.h"
#include "engine/assets/ContentFolder.h"
#include "engine/assets/models/Model.h"
#include "engine/base/Files.h"
#include "engine/scene/Application.h"

#include <benchmark/benchmark.h>

namespace Engine {
namespace {

// Opening the test character's bundle and reading her model: a skeleton of 120 joints, five skinned meshes of about
// 9,000 triangles with 7 blend shapes, 21 materials and three clips; then unloading it all again.
void LoadTheTestCharacter(benchmark::State& state)
{
    const Application application;
    const std::string path = ContentFolder::StreamingAssetsPath() + "/AssetBundles/Linux/model/mdl_ovra_0001";
    const std::string bytes = Files::Read(path).value_or("");
    for (auto _ : state) {
        const auto bundle = Bundle::Open(bytes, path);
        benchmark::DoNotOptimize(bundle->Load<Model>("MDL_OVRA_0001"));
        bundle->Unload(true);
    }
}

} // namespace
} // namespace Engine

BENCHMARK(Engine::LoadTheTestCharacter)->Unit(benchmark::kMillisecond);
