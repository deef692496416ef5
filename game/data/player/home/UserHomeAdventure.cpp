/*
 * Rebuilds the player's home stories and their catalogue from one reply and finds single records
 * in them. The fields that a player's story and a catalogue entry have in common are copied by one
 * template, and each kind then adds its own. SetData replaces the four lists together, so that
 * stories and catalogue come from the same reply. Of these lists, only the player's stories are
 * sorted.
 */
#include "game/data/player/home/UserHomeAdventure.h"

#include "engine/base/StableSort.h"
#include "game/data/player/PlayerRecord.h"
#include "game/data/wire/menus/StoryRecords.h"

namespace VQX {
namespace {

// Works for any story type that has the fields of HomeAdventureTerms and any row with the matching
// names. A new common field has to be added here to reach both kinds of story.
template <class Story, class Row>
std::shared_ptr<Story> CreateWithTerms(const Row& row)
{
    auto story = std::make_shared<Story>();
    story->homeAdventureSetMasterId = row.home_adventure_set_master_id;
    story->homeAdventureSetNo = row.home_adventure_set_no;
    story->homeAdventureConditionParentMasterId = row.home_adventure_condition_parent_master_id;
    story->homeAdventureConditionChildMasterId = row.home_adventure_condition_child_master_id;
    story->homeAdventureConditionParameter01 = row.home_adventure_condition_parameter01;
    story->homeAdventureConditionParameter02 = row.home_adventure_condition_parameter02;
    story->compNum = row.comp_num;
    story->homeAdventureRewardMasterId = row.home_adventure_reward_master_id;
    return story;
}

// The dates are kept as text; EndDate() parses the end date each time it is asked for.
std::shared_ptr<UserHomeAdventureData> CreateStory(const ResponseUserHomeAdventureData& row)
{
    auto story = CreateWithTerms<UserHomeAdventureData>(row);
    story->userHomeAdventureId = row.user_home_adventure_id;
    story->userId = row.user_id;
    story->nowNum = row.now_num;
    story->isRewardEnd = row.is_reward_end;
    story->startDate = row.start_date;
    story->endDate = row.end_date;
    story->dashBoardFlag = row.dash_board_flag;
    return story;
}

// The entry holds the name and the script, which a player's story lacks; the set id and number
// that both carry lead from one to the other.
std::shared_ptr<UserHomeAdventureGroupData> CreateCatalogueEntry(const ResponseUserHomeAdventureGroupData& row)
{
    auto entry = CreateWithTerms<UserHomeAdventureGroupData>(row);
    entry->homeAdventureName = row.home_adventure_name;
    entry->homeAdventureScriptId = row.home_adventure_script_id;
    return entry;
}

} // namespace

// All four lists are emptied first, so a second call replaces the earlier data instead of adding
// to it.
void UserHomeAdventure::SetData(const ResponseUserHomeAdventure& lists)
{
    *this = {};
    std::ranges::transform(lists.user_home_adventure_list, std::back_inserter(userHomeAdventureList), CreateStory);
    // Sorts by the parsed date, not by the text. Stories that end at the same moment stay in the
    // order of the reply.
    StableSortBy(userHomeAdventureList, [](const auto& story) { return story->EndDate(); });
    std::ranges::transform(lists.home_adventure_group_list, std::back_inserter(homeAdventureGroupList),
                           CreateCatalogueEntry);
    for (const auto& row : lists.home_adventure_set_list) {
        // The values are matched to the fields of UserHomeAdventureSetData by position. Many of
        // them are strings, so a changed order there could still compile and put a value in the
        // wrong field.
        homeAdventureSetList.push_back({row.home_adventure_set_master_id, row.tab_name, row.update_type, row.is_loop,
                                        row.start_date, row.end_date});
    }
    for (const auto& row : lists.home_adventure_reward_list) {
        // Also filled by position, in the field order of UserHomeAdventureRewardData.
        homeAdventureRewardList.push_back({row.home_adventure_reward_master_id, row.mail_attachment_type,
                                           row.mail_attachment_content, row.mail_attachment_option,
                                           row.mail_attachment_num});
    }
}

// The id is that of the player's own story, which catalogue entries do not carry.
std::shared_ptr<UserHomeAdventureData> UserHomeAdventure::GetHomeAdventureDataById(int id) const
{
    return FindRecord(userHomeAdventureList, [id](const auto& story) { return story.userHomeAdventureId == id; });
}

// Both parts are needed, since a set can hold several stories: set "A" with number 2 must not find
// the entry of "A" with number 1.
std::shared_ptr<UserHomeAdventureGroupData> UserHomeAdventure::GetGroupDataByMasterId(const std::string& setID,
                                                                                      int setNo) const
{
    return FindRecord(homeAdventureGroupList, [&](const auto& entry) {
        return entry.homeAdventureSetMasterId == setID && entry.homeAdventureSetNo == setNo;
    });
}

} // namespace VQX
