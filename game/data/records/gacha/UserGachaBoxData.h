#pragma once

#include "game/data/player/rewards/UserRewardData.h"
#include "game/data/records/RecordCounts.h"

namespace VQX {

// One prize of a box.
struct UserGachaBoxItemData {
    const std::shared_ptr<UserRewardData>& RewardData() const { return rewardData; }

    std::shared_ptr<UserRewardData> rewardData;
    PlayerInt MaxNum; // the copies that the box started with
    PlayerInt NowNum;
    PlayerFlag IsResetTarget; // it is featured
};

// The contents of a box gacha, which each draw takes from.
struct UserGachaBoxData {
    int ItemNum() const { return CountOf(itemData); }
    std::shared_ptr<UserGachaBoxItemData> GetItemData(int index) const { return ElementOrEmpty(itemData, index); }

    RecordList<UserGachaBoxItemData> FeaturedItems() const;
    int FeaturedItemNum() const { return CountOf(FeaturedItems()); }
    std::shared_ptr<UserGachaBoxItemData> GetFeaturedItemData(int index) const;

    int NowTotalNum() const;
    int MaxTotalNum() const;

    // The featured prizes are gone, or all prizes where none is featured, and a further box is to be had.
    bool IsResetExecutable() const;

    PlayerInt NowResetNum;
    PlayerInt MaxResteNum; // how many boxes there are
    RecordList<UserGachaBoxItemData> itemData;
};

} // namespace VQX
