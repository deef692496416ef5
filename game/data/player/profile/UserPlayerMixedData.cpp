#include "game/data/player/profile/UserPlayerMixedData.h"

#include "game/data/master/tables/Title.h"
#include "game/data/wire/player/ProfileRecords.h"

namespace VQX {

using GameDefine::ETitleType;

void UserPlayerMixedData::SetData(const ResponseUserMixedData& row)
{
    UserName = row.user_name;
    UserComment = row.user_comment;
    LastLoginData = row.last_login_date;
    LastActiveData = row.last_active_date;
    Rank = row.rank;
    Exp = row.exp;
    RemainExp = row.remainin_exp;
    ReviewInduction = row.review_induction;
    titleEquipedList = MASTER_DATA_TITLE::CreateList(row.title_equiped_list);
}

void UserPlayerMixedData::Copy(const UserPlayerMixedData& source)
{
    UserName = source.UserName;
    UserComment = source.UserComment;
    Rank = source.Rank;
    Exp = source.Exp;
    RemainExp = source.RemainExp;
    ReviewInduction = source.ReviewInduction;
    titleEquipedList = source.titleEquipedList;
}

void UserPlayerMixedData::Clear()
{
    UserPlayerMixedData blank;
    blank.ReviewInduction = ReviewInduction;
    Copy(blank);
}

std::shared_ptr<MASTER_DATA_TITLE> UserPlayerMixedData::GetEquipedTitleData(int index) const
{
    return ElementOrEmpty(titleEquipedList, index);
}

std::shared_ptr<MASTER_DATA_TITLE> UserPlayerMixedData::GetEquipedTitleData_ByType(ETitleType type) const
{
    return FindRecord(titleEquipedList, &MASTER_DATA_TITLE::TitleType, type);
}

std::string UserPlayerMixedData::TitleEquipedName() const
{
    if (const auto standalone = GetEquipedTitleData_ByType(ETitleType::Standalone))
        return standalone->TitleName();
    std::string name;
    for (const ETitleType half : {ETitleType::Front, ETitleType::Back}) {
        if (const auto title = GetEquipedTitleData_ByType(half))
            name += title->TitleName();
    }
    return name;
}

std::string UserPlayerMixedData::TitleEquipedBGImageID() const
{
    for (const ETitleType type : {ETitleType::Standalone, ETitleType::Front}) {
        if (const auto title = GetEquipedTitleData_ByType(type))
            return title->TitleImageID();
    }
    return {};
}

} // namespace VQX
