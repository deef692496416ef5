#pragma once

#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/records/RecordCounts.h"

namespace VQX {

// One cell of a sheet.
struct UserGachaPanelItemData {
    enum class EFrameType { Normal = 1, Rare, Special };

    bool IsComplete() const { return NowNum() < 1; }
    const std::shared_ptr<UserRewardData>& RewardData() const { return rewardData; }

    PlayerValue<EFrameType> FrameType;
    PlayerInt PanelIndex = -1;
    PlayerInt NowNum; // the prizes left in it
    PlayerFlag IsSpecial;
    std::shared_ptr<UserRewardData> rewardData;
};

// The sheet of a panel gacha, whose cells the draws complete.
struct UserGachaPanelData {
    int ItemNum() const { return CountOf(itemData); }
    int UnCompleteItemCount() const { return ItemNum() - CountOf(itemData, &UserGachaPanelItemData::IsComplete); }
    std::shared_ptr<UserGachaPanelItemData> GetItemData_ByPanelIndex(int panelIndex) const;

    // The number that the sheet shows.
    int SheetChangeNow() const { return std::min(SheetResetNow() + 1, SheetChangeMax()); }

    bool IsSettingSpecialItem() const;
    bool IsCompleteSpecial() const;
    bool IsCompleteNowSheetAllItem() const { return UnCompleteItemCount() == 0; }

    // The special cells are complete, or all cells where none is special, and a further sheet is to be had.
    bool IsPossibleNextSheet() const;
    bool IsAllCompleteItemAndSheet() const { return IsCompleteNowSheetAllItem() && !HasNextSheet(); }
    bool HasNextSheet() const { return SheetResetMax() < 0 || SheetResetNow() < SheetResetMax(); }

    PlayerInt SheetResetMax; // how often the sheet can be changed; without end below 0
    PlayerInt SheetResetNow;
    PlayerInt SheetChangeMax; // the highest number that a sheet shows
    RecordList<UserGachaPanelItemData> itemData;
};

} // namespace VQX
