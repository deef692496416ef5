#include "game/data/player/rewards/UserPresentData.h"

#include "game/data/wire/menus/ShopRecords.h"

namespace VQX {

using GameDefine::EPresentType;

void UserPresentData::SetData(EPresentType type, const std::string& content, const std::string& option, int num,
                              int overNum)
{
    Clear();
    PresentType = type;
    PresentContent = content;
    PresentOption = option;
    PresentNum = num;
    OverNum = overNum;
}

void UserPresentData::SetData(std::string_view type, const std::string& content, const std::string& option, int num,
                              int overNum)
{
    SetData(GameDefine::ConvPresentTypeFromString(type), content, option, num, overNum);
}

void UserPresentData::SetItemSet(const std::vector<ResponseItemSetData>& rows)
{
    itemSetList.clear();
    for (const ResponseItemSetData& row : rows) {
        auto member = Create(row.mail_attachment_type, row.mail_attachment_content, row.mail_attachment_option,
                             row.mail_attachment_num);
        member->SetConversion(GameDefine::ConvPresentTypeFromString(row.conversion_attachment_type),
                              row.conversion_attachment_content, row.conversion_attachment_num);
        itemSetList.push_back(std::move(member));
    }
}

void UserPresentData::SetConversion(EPresentType type, const std::string& content, int num)
{
    conversionData = type == EPresentType::None ? nullptr : Create(type, content, "", num);
}

void UserPresentData::Copy(const UserPresentData& source)
{
    *this = source;
    conversionData = CloneOrNone(conversionData);
    itemSetList = CloneRecords(itemSetList);
}

std::shared_ptr<UserPresentData> UserPresentData::GetItemSetData_ByIndex(int index) const
{
    return ElementOrEmpty(itemSetList, index);
}

} // namespace VQX
