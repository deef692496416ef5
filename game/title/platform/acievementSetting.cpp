/*
 * Maps the player's progress to achievement numbers and reports those reached. A fixed table gives
 * the number, the number gives a text key, and the resident text under that key is the platform's
 * identifier. No progress is kept between calls.
 */
#include "game/title/platform/acievementSetting.h"

#include "engine/base/Log.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/title/platform/Achievement.h"

namespace VQX::acievementSetting {
namespace {

struct SLevelCheck {
    int Level;
    int ID;
};

struct SStoryCheck {
    std::string_view MasterID;
    int ID;
};

// Levels use the numbers 1 to 10 and chapters 11 to 20. Both share one set of text keys, so the
// ranges must not overlap.
constexpr SLevelCheck LEVEL_CHECK[] = {
    {5, 1}, {10, 2}, {15, 3}, {20, 4}, {25, 5}, {30, 6}, {35, 7}, {40, 8}, {45, 9}, {50, 10},
};

constexpr SStoryCheck STROY_CHECK[] = {
    {"CLA_01_00", 11}, {"CLA_01_01", 12}, {"CLA_01_02", 13}, {"CLA_01_03", 14}, {"CLA_01_04", 15},
    {"CLA_01_05", 16}, {"CLA_01_06", 17}, {"CLA_01_07", 18}, {"CLA_01_08", 19}, {"CLA_01_09", 20},
};

constexpr float CompletePercent = 100;

void Unlock(int number)
{
    // A number without a text is skipped, not reported under an empty identifier.
    if (const std::string identifier = acievementHash(number); !identifier.empty())
        Kavo::Achievement::Report(identifier, CompletePercent);
}

} // namespace

void cheackAcievement(acievemetType type, const std::variant<int, std::string>& value)
{
    // The variant must hold an int for level and a string for story, or std::get throws.
    if (type == acievemetType::level)
        levelCheack(std::get<int>(value));
    else if (type == acievemetType::story)
        storyCheck(std::get<std::string>(value));
}

void levelCheack(int level)
{
    for (const SLevelCheck& check : LEVEL_CHECK) {
        // Level 12 reports numbers 1 and 2, so a jump over several thresholds misses none.
        if (check.Level <= level)
            Unlock(check.ID);
    }
}

void storyCheck(std::string_view classMasterID)
{
    for (const SStoryCheck& check : STROY_CHECK) {
        if (check.MasterID == classMasterID)
            Unlock(check.ID);
    }
}

std::string acievementHash(int number)
{
    const std::string key = fmt::format("ACHIEVEMENT_ANDROID_{}", number);
    std::string identifier = GameManager::FindResidentText(key).value_or("");
    Log::Info("ハッシュ値 :{}ID :{}", identifier, key);
    return identifier;
}

} // namespace VQX::acievementSetting
