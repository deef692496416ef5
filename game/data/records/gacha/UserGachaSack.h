#pragma once

#include "game/data/records/gacha/UserGachaGroupData.h"

namespace VQX {

// The banners, and the result of the last draw (its "execution"). No reply fills it since the online service ended.
// A clone shares the banners and the rewards.
class UserGachaSack : public PlayerRecord<UserGachaSack> {
public:
    int GroupDataNum() const { return CountOf(gachaGroupList); }
    int GachaDataNum() const { return SumOf(gachaGroupList, &UserGachaGroupData::GachaDataNum); }
    std::shared_ptr<UserGachaGroupData> GetGroupData_ByInnerID(int innerID) const;
    std::shared_ptr<UserGachaData> GetGachaData_ByInnerID(int innerID) const;

    void ClearExecuteData();
    std::shared_ptr<UserGachaData> GetExecuteGachaData() const;
    bool IsExecuteExistBonusItem() const { return !gachaExecBonusItemList.empty(); }
    bool IsExecuteExistPanelGacha() const;
    bool IsExecteEndAllPanelSheet() const;
    // The cell that the draw completed.
    std::shared_ptr<UserGachaPanelItemData> GetExecutePanelGachaGetPanelItemData() const;

    // Whether a reward of that kind went to the mail for lack of room.
    bool IsSupportOverLimit() const;
    bool IsItemOverLimit() const { return IsOverLimit(GameDefine::EPresentType::Item); }
    bool IsWeaponOverLimit() const { return IsOverLimit(GameDefine::EPresentType::Weapon); }
    bool IsAmuletOverLimit() const { return IsOverLimit(GameDefine::EPresentType::Amulet); }

    // For each reward, what the player received, and what was drawn.
    RecordList<UserPresentData> GetExecuteRewardActualBulkList() const;
    RecordList<UserPresentData> GetExecuteRewardExpectBulkList() const;
    RecordList<UserRewardData> GetExecuteRewardErrorDataList() const;
    RecordList<UserRewardData> GetExecuteRewardConvertDataList() const;
    std::vector<std::string> GetExecuteCosutumeList() const;
    std::vector<UserRewardData::UnitLimitBreakInfo> GetUnitLimitBreakInfoList() const;

    RecordList<UserGachaGroupData> gachaGroupList;

    EncInt gachaExecInnerID = -1; // the button that was pressed
    RecordList<UserRewardData> gachaExecRewardList;
    RecordList<UserRewardData> gachaExecBonusItemList;
    std::vector<EncString> gachaExecCostumeMasterIDList;
    std::shared_ptr<UserGachaPanelData> gachaExecPanelData_Before;
    std::shared_ptr<UserGachaPanelData> gachaExecPanelData_After;
    PlayerFlag IsGachaExecBoxReset; // the draw brought a new box or sheet

private:
    bool IsOverLimit(GameDefine::EPresentType type) const;
};

} // namespace VQX
