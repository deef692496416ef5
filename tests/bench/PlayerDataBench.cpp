/*
 * Times reading a saved player from disk and setting it as the current user data, with 500 and
 * with 2,000 cards and swords. SaveLargePlayer prepares this untimed: it loads the sample, repeats
 * its rows under new ids, hands the enlarged master data to GameManager and saves the player. The
 * loop then resets the user data and loads that player again at each pass.
 */
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/base/PerRun.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/player/DataStore.h"
#include "game/data/player/PlayerFiles.h"

#include <benchmark/benchmark.h>

namespace VQX {
namespace {

constexpr EMasterClassGroup AllGroups = EMasterClassGroup::OffLine | EMasterClassGroup::CardBoard;
constexpr std::size_t OpenCellsPerCard = 10;

// Repeats the sample's cards and swords under new ids, until the player owns so many of each.
void SaveLargePlayer(int count)
{
    GameManager::CallbackMasterData(Resources::Load<TextAsset>("System/LocalMasterData")->Bytes(), AllGroups);
    GameDefine::InitLocalUserDataByJsonText();
    const ResponseMasterDataRoot& sampleMaster = *GameManager::GetMasterDataRoot();
    const PrefsData::DATA_USER sample = PlayerFiles::LoadUserData().value();

    // The cards are repeated from the sample into a copy. Read from the resized list itself,
    // `index % size` would be `index`, and the new rows would stay blank.
    ResponseMasterDataRoot master = sampleMaster;
    PrefsData::DATA_USER player = sample;
    master.MASTER_DATA_CARD.resize(count);
    player.card_list.resize(count);
    player.weapon_list->weapon_list.resize(count);
    // Returns a copy of the row: of three rows, index 4 gives row 1. The sample needs at least one
    // row, as an empty list would mean a division by zero.
    const auto repeat = [](const auto& rows, int index) { return rows[index % rows.size()]; };
    for (int index = 0; index < count; ++index) {
        auto& row = master.MASTER_DATA_CARD[index] = repeat(sampleMaster.MASTER_DATA_CARD, index);
        // Index 7 becomes CARD_00007. The player's card takes the same id below, so each owned
        // card has a master row of its own.
        row.card_master_id = fmt::format("CARD_{:05}", index);

        auto& card = player.card_list[index] = repeat(sample.card_list, index);
        card.card_master_id = row.card_master_id;
        card.user_card_id = 100'000 + index;
        // The minimum only shortens a board: one with fewer than ten cells keeps its length and
        // gains no blank ones.
        card.board_list.resize(std::min(card.board_list.size(), OpenCellsPerCard));

        auto& weapon = player.weapon_list->weapon_list[index] = repeat(sample.weapon_list->weapon_list, index);
        weapon.user_weapon_id = 200'000 + index;
    }
    GameManager::GetMasterSack().Clear();
    GameManager::GetMasterSack().SetData(master, AllGroups);
    PrefsData::SaveUserData(player);
    PrefsData::SaveTempUserData(player);
}

// From the files on disk to the filled collections, as at login. The goal: 2,000 of each in under 100 ms.
void PlayerLoaded(benchmark::State& state)
{
    GameManager::InitDataStore();
    SaveLargePlayer(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        GameManager::GetUserData().Init();
        GameManager::UserDataSet(PlayerFiles::LoadUserData().value());
    }
    RunState::Clear();
}

BENCHMARK(PlayerLoaded)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace VQX
