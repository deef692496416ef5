/*
 * Finds banners and buttons by their numbers, and reads the last draw's result out of the
 * `gachaExec` fields. The pressed button is stored as a number only, so it is looked up again in
 * the present banner list whenever it is needed. Questions about rewards filter or convert the one
 * reward list, and the completed cell is found by comparing the sheet before the draw with the one
 * after it.
 */
#include "game/data/records/gacha/UserGachaSack.h"

namespace VQX {
namespace {

using GameDefine::EPresentType;

// Keeps the order and length of `rewards`, so entry i of the received list and entry i of the
// drawn list stem from the same reward.
template <class PresentOf>
RecordList<UserPresentData> PresentsOf(const RecordList<UserRewardData>& rewards, PresentOf presentOf)
{
    RecordList<UserPresentData> presents;
    std::ranges::transform(rewards, std::back_inserter(presents), presentOf);
    return presents;
}

} // namespace

std::shared_ptr<UserGachaGroupData> UserGachaSack::GetGroupData_ByInnerID(int innerID) const
{
    return IsIndexOf(gachaGroupList, innerID) ? FindRecord(gachaGroupList, &UserGachaGroupData::InnerID, innerID)
                                              : nullptr;
}

std::shared_ptr<UserGachaData> UserGachaSack::GetGachaData_ByInnerID(int innerID) const
{
    // Button numbers run on across the banners, so a number does not tell which banner it belongs
    // to, and their lists are searched in turn.
    for (const auto& group : gachaGroupList) {
        if (auto gacha = FindRecord(group->gachaDataList, &UserGachaData::InnerID, innerID))
            return gacha;
    }
    return nullptr;
}

void UserGachaSack::ClearExecuteData()
{
    // Only the banners move to the fresh sack, so the other fields fall back to their defaults,
    // such as -1 for `gachaExecInnerID`. A result field added to the class later is reset here
    // too.
    UserGachaSack cleared;
    cleared.gachaGroupList = std::move(gachaGroupList);
    *this = std::move(cleared);
}

std::shared_ptr<UserGachaData> UserGachaSack::GetExecuteGachaData() const
{
    return gachaExecInnerID < 0 ? nullptr : GetGachaData_ByInnerID(gachaExecInnerID);
}

bool UserGachaSack::IsExecuteExistPanelGacha() const
{
    const auto gacha = GetExecuteGachaData();
    return gacha && gacha->IsPanelGacha();
}

bool UserGachaSack::IsExecteEndAllPanelSheet() const
{
    const auto gacha = GetExecuteGachaData();
    // The button holds its banner weakly, so this is null once the banner is gone, and the answer
    // is then false.
    const auto group = gacha ? gacha->BelongGroup() : nullptr;
    if (!group || group->GroupGachaType() != UserGachaData::EGachaType::Panel_Gacha)
        return false;
    return gachaExecPanelData_After && gachaExecPanelData_After->IsAllCompleteItemAndSheet();
}

std::shared_ptr<UserGachaPanelItemData> UserGachaSack::GetExecutePanelGachaGetPanelItemData() const
{
    if (!gachaExecPanelData_Before || !gachaExecPanelData_After)
        return nullptr;

    // Relies on panel indexes that count from 0; an index missing from either sheet is skipped. A
    // cell with `NowNum` 1 before and 0 after is returned, while one already at 0 before is not.
    for (int panel = 0; panel < gachaExecPanelData_Before->ItemNum(); ++panel) {
        const auto before = gachaExecPanelData_Before->GetItemData_ByPanelIndex(panel);
        auto after = gachaExecPanelData_After->GetItemData_ByPanelIndex(panel);
        if (before && after && !before->IsComplete() && after->IsComplete())
            return after;
    }
    return nullptr;
}

bool UserGachaSack::IsSupportOverLimit() const
{
    return std::ranges::any_of(gachaExecRewardList, [](const auto& reward) {
        return reward->ActualPresentType() == EPresentType::SupportCard && reward->IsToMail();
    });
}

bool UserGachaSack::IsOverLimit(EPresentType type) const
{
    for (const auto& reward : gachaExecRewardList) {
        // Compares what the player received, not what was drawn, so a converted reward counts
        // under its new kind.
        if (reward->ActualPresentType() != type)
            continue;
        // A card that was turned into this kind ends the search, whatever comes after it.
        const EPresentType drawn = reward->ExpectPresentType();
        if (drawn == EPresentType::UnitCard || drawn == EPresentType::SupportCard)
            return false;
        if (reward->IsToMail())
            return true;
    }
    return false;
}

RecordList<UserPresentData> UserGachaSack::GetExecuteRewardActualBulkList() const
{
    return PresentsOf(gachaExecRewardList, &UserRewardData::ActualPresentData);
}

RecordList<UserPresentData> UserGachaSack::GetExecuteRewardExpectBulkList() const
{
    return PresentsOf(gachaExecRewardList, &UserRewardData::ExpectPresentData);
}

RecordList<UserRewardData> UserGachaSack::GetExecuteRewardErrorDataList() const
{
    return FilterRecords(gachaExecRewardList, &UserRewardData::IsError);
}

RecordList<UserRewardData> UserGachaSack::GetExecuteRewardConvertDataList() const
{
    return FilterRecords(gachaExecRewardList, &UserRewardData::IsConversion);
}

std::vector<std::string> UserGachaSack::GetExecuteCosutumeList() const
{
    return {gachaExecCostumeMasterIDList.begin(), gachaExecCostumeMasterIDList.end()};
}

std::vector<UserRewardData::UnitLimitBreakInfo> UserGachaSack::GetUnitLimitBreakInfoList() const
{
    return UserRewardData::CountUnitLimitBreaks(gachaExecRewardList);
}

} // namespace VQX
