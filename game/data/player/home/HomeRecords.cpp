/*
 * Turns the reply's login-bonus campaigns into the records that the home screen reads. SetData
 * drops campaigns without days, builds the rest with their daily presents, and then sorts them by
 * the rank of their kind. The records hold their own copies of the reply's values.
 */
#include "game/data/player/home/HomeRecords.h"

#include "engine/base/StableSort.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/wire/menus/RewardRecords.h"

namespace VQX {
namespace {

// The display order of the kinds of campaign: monthly, coming back, list, single.
constexpr std::array<int, 4> DirectionOrder = {2, 3, 0, 1};

// The rank is the position in DirectionOrder: kind 2 gives 0 and kind 1 gives 3. A kind that is
// not listed, such as 7, gives 4, the size of the array.
int RankOf(int directionType)
{
    const auto found = std::ranges::find(DirectionOrder, directionType);
    return static_cast<int>(found - DirectionOrder.begin());
}

UserBonusDetail DetailOf(const ResponseBonusDetail& row)
{
    UserBonusDetail detail{.bonusDetailId = row.bonus_detail_id,
                           .bonusMasterId = row.bonus_master_id,
                           .days = row.days,
                           .frameType = row.frame_type};
    // presentData is left out of the initializer above, so its default makes a new present for
    // this day. Without that object this call would have nothing to fill.
    detail.presentData->SetData(row.mail_attachment_type, row.mail_attachment_content, row.mail_attachment_option,
                                row.mail_attachment_num);
    return detail;
}

UserBonusData CampaignOf(const ResponseBonusData& row)
{
    UserBonusData campaign{.bonusMasterId = row.bonus_master_id,
                           .bonusName = row.bonus_name,
                           .directionType = row.direction_type,
                           .isLoop = row.is_loop != 0,
                           .startDate = row.start_date,
                           .endDate = row.end_date,
                           .imageUrl = GameManager::GetMasterStr_Url(row.image_url_master_id),
                           .days = row.days,
                           .recvDays = row.recv_days,
                           .recvBonusCount = row.recv_bonus_count,
                           .recvMailCount = row.recv_mail_count,
                           .nextRecvdate = row.next_recv_date};
    // The days keep the order of the reply; nothing here sorts them or checks them against the
    // campaign's number of days.
    for (const ResponseBonusDetail& detail : row.bonus_detail_list)
        campaign.bonusDetailList.push_back(DetailOf(detail));
    return campaign;
}

} // namespace

void UserBonus::SetData(const ResponseBonus& reply)
{
    bonusDataList.clear();
    for (const ResponseBonusData& row : reply.bonus_list) {
        if (row.days > 0)
            bonusDataList.push_back(CampaignOf(row));
    }
    // Kinds 0, 2, 1, 2 rank 2, 0, 3, 0, so both campaigns of kind 2 come first. Their equal rank
    // is a tie, which needs a stable sort to keep the reply's order.
    StableSort(bonusDataList, [](const UserBonusData& left, const UserBonusData& right) {
        return ThreeWay(RankOf(left.directionType), RankOf(right.directionType));
    });
}

} // namespace VQX
