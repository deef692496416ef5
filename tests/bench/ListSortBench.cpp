/*
 * Times the sorting and filtering of 5,000 owned cards under six sort keys. Master rows and owned
 * records are generated in pairs that share an id; the master data is loaded first, then the sack
 * is filled from the records. Only the query is timed.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/Json.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/player/cards/UserUnitCardSack.h"
#include "game/data/wire/player/OwnedRecords.h"

#include <benchmark/benchmark.h>

#include <random>

namespace VQX {
namespace {

using MenuDefine::EListSortType;

constexpr int CardCount = 5000;

// Eight characters from あ up to, but not including, ん: the offset runs from 0 to 80.
std::string RandomReading(std::mt19937& random)
{
    constexpr int Length = 8;
    std::u32string reading;
    while (reading.size() < Length)
        reading += static_cast<char32_t>(U'あ' + random() % (U'ん' - U'あ'));
    return Strings::ToUtf8(reading);
}

// Copies of the sample's cards, each with an id, a name, a level and a date of its own.
UserUnitCardSack GenerateCards()
{
    auto tables =
        Json::Parse<ResponseMasterDataRoot>(Resources::Load<TextAsset>("System/LocalMasterData")->Bytes()).value();
    // Moved out, so that the table holds nothing but the copies and can grow while the samples are
    // read.
    const auto samples = std::exchange(tables.MASTER_DATA_CARD, {});

    // Unseeded, the generator starts from the same state each time, so every key sorts the same
    // cards.
    std::mt19937 random;
    ResponseUserUnitCardSack owned;
    for (int id = 1; id <= CardCount; ++id) {
        // The samples are taken in turn: with three of them, ids 1, 2, 3 and 4 copy samples 1, 2,
        // 0 and 1. There must be at least one.
        auto& row = tables.MASTER_DATA_CARD.emplace_back(samples[id % samples.size()]);
        row.card_master_id += fmt::format("_{}", id);
        row.card_name_ruby = RandomReading(random);
        // Levels run from 0 to 79, so many cards tie on them. The dates reach at most 499,999
        // minutes, about 347 days, past the start of 2020.
        owned.card_list.push_back({.user_card_id = id,
                                   .user_id = 1,
                                   .card_master_id = row.card_master_id,
                                   .board_level = static_cast<int>(random() % 80),
                                   .created = DateTime(2020, 1, 1).AddMinutes(random() % 500'000).ToString()});
    }
    GameManager::CallbackMasterData(Json::Write(tables), EMasterClassGroup::OffLine | EMasterClassGroup::CardBoard);

    UserUnitCardSack cards;
    cards.UpdateSackByLocal(owned);
    return cards;
}

// The goal: one frame, 33 ms, under any key.
void CardsSortedAndFiltered(benchmark::State& state, EListSortType key)
{
    const UserUnitCardSack cards = GenerateCards();
    const int refinement = cards.REFINEMENT_BIT_RARITY_4 | cards.REFINEMENT_BIT_ATTRIBUTE_ZAN;
    for (auto _ : state)
        benchmark::DoNotOptimize(cards.GetSortInfo_ByCondition(MenuDefine::EListOrderType::Desc, key, refinement));
    // Each key loads master data of its own, so the run's state is cleared after each.
    RunState::Clear();
}

BENCHMARK_CAPTURE(CardsSortedAndFiltered, Rarity, EListSortType::Rarity)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CardsSortedAndFiltered, Level, EListSortType::Level)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CardsSortedAndFiltered, Date, EListSortType::GetDate)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CardsSortedAndFiltered, Name, EListSortType::Name)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CardsSortedAndFiltered, Parameter, EListSortType::PRM_OFF)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CardsSortedAndFiltered, TowerUses, EListSortType::USE_COUNT)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VQX
