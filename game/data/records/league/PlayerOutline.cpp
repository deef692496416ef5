/*
 * Builds profile and card records for another player from the few values that an outline holds. It
 * does not set the records' fields itself, but makes up the server rows that they are normally
 * filled from, and lets them read those. Both methods use `CardRow`, so the card in a profile and
 * a card made alone carry the same values.
 */
#include "game/data/records/league/PlayerOutline.h"

#include "game/core/define/Ids.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Title.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/wire/player/ProfileRecords.h"

namespace VQX {
namespace {

ResponseUserCardData_Shallow CardRow(int userID, const std::string& masterID, int level)
{
    // A card with the id 0 would count as no card.
    return {.user_card_id = GameDefine::DEBUGDUMMY_INT_ID,
            .user_id = userID,
            .card_master_id = masterID,
            .board_level = level};
}

ResponseMasterDataTitle TitleRow(const std::string& masterID)
{
    const auto title = GameManager::GetMasterData_Title(masterID);
    // An unknown title still yields a row, though an empty one, so the list keeps two entries and
    // the second title stays in second place.
    if (!title)
        return {};
    return {.title_master_id = masterID,
            .title_type = static_cast<int>(title->TitleType()),
            .title_name = title->TitleName(),
            .title_image_id = title->TitleImageID()};
}

} // namespace

std::shared_ptr<UserProfileData> PlayerOutline::CreateProfile(const std::string& cardMasterID, int cardLevel) const
{
    ResponseUserProfileData row;
    row.user_id = userID;
    row.card_data = CardRow(userID, cardMasterID, cardLevel);

    // A reference into `row`, so the name, rank and titles written through it are in place when
    // `Create` reads the row.
    ResponseUserMixedData& summary = row.user_mixed_data.MakePresent();
    summary.user_name = name;
    summary.rank = rank;
    for (const std::string& titleID : titleMasterIDs)
        summary.title_equiped_list.push_back(TitleRow(titleID));
    return UserProfileData::Create(row);
}

std::shared_ptr<UserUnitCardData> PlayerOutline::CreateCard(const std::string& cardMasterID, int cardLevel) const
{
    auto card = std::make_shared<UserUnitCardData>();
    card->SetData_Shallow(CardRow(userID, cardMasterID, cardLevel));
    return card;
}

} // namespace VQX
