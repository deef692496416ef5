/*
 * Keeps the battle's random generator, one per run, and works out the number it starts from.
 * InitRandomSeed replaces the generator, and GetRandomInt moves it on, so the order of the draws
 * is part of a replay.
 */
#include "game/battle/handover/BattleSeed.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Strings.h"
#include "game/core/util/Random_MT.h"
#include "game/data/master/rows/DeepStageRow.h"

#include <charconv>

namespace VQX::Battle::BattleUtil {
namespace {

constexpr int FallbackSeed = 1234;

struct Generator {
    std::optional<Random_MT> twister;
};

PerRun<Generator> generator;

std::string FirstEnemyUuid(const ResponseMasterDataBattleStage_Deep& stage)
{
    for (const auto& wave : stage.wave_battle_party_master_id) {
        for (const std::string& uuid : wave->enemy_uuid) {
            if (!uuid.empty())
                return uuid;
        }
    }
    return {};
}

std::optional<std::uint32_t> ParseHex(const std::string& digits)
{
    constexpr int Hexadecimal = 16;
    std::uint32_t number = 0;
    const char* end = digits.data() + digits.size();
    const auto parsed = std::from_chars(digits.data(), end, number, Hexadecimal);
    // The whole text has to be hexadecimal and fit 32 bits; "12x" gives none, as does an empty
    // text.
    return parsed.ec == std::errc{} && parsed.ptr == end ? std::optional(number) : std::nullopt;
}

} // namespace

void InitRandomSeed(int seed)
{
    generator->twister.emplace(seed);
}

int GetRandomInt(int min, int max)
{
    // A draw before any seeding still works, from a fixed seed.
    if (!generator->twister) {
        Log::Warning("initialize battle rnd");
        InitRandomSeed(FallbackSeed);
    }
    return generator->twister->GetInt(min, max);
}

int GenerateSeed(const ResponseMasterDataBattleStage_Deep& stage, std::int64_t temporaryId)
{
    // The upper half is dropped: 4294967301 gives 5, and 4294967296 gives 0 and falls through to
    // the uuid.
    if (const auto lowBits = static_cast<int>(temporaryId); lowBits != 0)
        return lowBits;
    for (const std::string& part : Strings::Split(FirstEnemyUuid(stage), '-')) {
        // The first part that parses wins, and large ones turn negative: "ffffffff" gives -1.
        if (const auto number = ParseHex(Strings::Trim(part)))
            return static_cast<int>(*number);
    }
    return 0;
}

} // namespace VQX::Battle::BattleUtil
