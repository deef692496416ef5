#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/MasterDataRoot.h"

#include <benchmark/benchmark.h>
#include <boost/json/monotonic_resource.hpp>
#include <boost/json/parse.hpp>

#include <memory>

namespace VQX {
namespace {

constexpr std::size_t Megabyte = 1'000'000;

// Gives the ids of one copy of the sample an ending of their own, so that the copy links only within itself.
class IdRenamer final : public Fields {
public:
    explicit IdRenamer(int copy) : ending(fmt::format("_{}", copy)) {}

    void Visit(std::string_view key, Field field) override
    {
        const auto has = [&](std::string_view part) { return key.find(part) != std::string_view::npos; };
        const bool isId = has("_id") || has("_cost") || has("_relation");
        if (isId && field.Kind() == FieldKind::Text && !field.GetText().empty())
            field.SetText(field.GetText() + ending);
    }

private:
    std::string ending;
};

// Each table repeated as often as it takes to reach the size.
std::string GenerateMasterData(std::size_t bytes)
{
    auto sample =
        Json::Parse<ResponseMasterDataRoot>(Resources::Load<TextAsset>("System/LocalMasterData")->Bytes()).value();
    const std::size_t copies = bytes / Json::Write(sample).size() + 1;

    ResponseMasterDataRoot generated;
    for (const auto& [name, sampleRows] : Field::Of(sample).Members()) {
        const Field rows = *Field::Of(generated).Member(name);
        rows.Reset(sampleRows.Size() * copies);
        for (std::size_t index = 0; index < rows.Size(); ++index) {
            IdRenamer renamer(static_cast<int>(index / sampleRows.Size()));
            rows.Element(index).CopyFrom(sampleRows.Element(index % sampleRows.Size()));
            rows.Element(index).ListFields(renamer);
        }
    }
    return Json::Write(generated);
}

// The bare JSON library's parse of the same text into its tree of values, which the load is measured against. As
// there, the release of what was read is not timed.
void MasterDataOnlyParsed(benchmark::State& state)
{
    const std::string text = GenerateMasterData(state.range(0) * Megabyte);
    for (auto _ : state) {
        auto memory = std::make_unique<boost::json::monotonic_resource>();
        boost::system::error_code error;
        boost::json::value tree = boost::json::parse(text, error, memory.get());
        benchmark::DoNotOptimize(tree);
        state.PauseTiming();
        tree = nullptr;
        memory.reset();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * text.size());
    RunState::Clear();
}

// The goal: within 1.3 times MasterDataOnlyParsed of the same text, and the same rate at every size.
void MasterDataLoadedAndLinked(benchmark::State& state)
{
    const std::string text = GenerateMasterData(state.range(0) * Megabyte);
    for (auto _ : state) {
        GameManager::CallbackMasterData(text, EMasterClassGroup::OffLine | EMasterClassGroup::CardBoard);
        state.PauseTiming();
        RunState::Clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * text.size());
}

BENCHMARK(MasterDataOnlyParsed)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(MasterDataLoadedAndLinked)->Arg(5)->Arg(10)->Arg(20)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VQX
