#pragma once

#include "game/core/define/RewardTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

// One expansion level of the player's slots for swords, amulets or support cards: how many it has, and its price.
class FrameLevelRecord {
public:
    void SetData(const FrameLevelRow& row);

    MasterInt FrameLevel;
    MasterInt FrameNum;
    MasterValue<GameDefine::ECurrencyType> CurrencyType = GameDefine::ECurrencyType::ZelvoMoney_All;
    MasterInt NeedNum;
};

class MASTER_DATA_FRAME_LEVEL_WEAPON : public MasterRecord<MASTER_DATA_FRAME_LEVEL_WEAPON>, public FrameLevelRecord {};

class MASTER_DATA_FRAME_LEVEL_AMULET : public MasterRecord<MASTER_DATA_FRAME_LEVEL_AMULET>, public FrameLevelRecord {};

class MASTER_DATA_FRAME_LEVEL_SUPPORT_CHARA : public MasterRecord<MASTER_DATA_FRAME_LEVEL_SUPPORT_CHARA>,
                                              public FrameLevelRecord {};

// The premium-currency price of one more expedition team.
class MASTER_DATA_EXPEDITION_FRAME_PRICE : public MasterRecord<MASTER_DATA_EXPEDITION_FRAME_PRICE> {
public:
    void SetData(const ResponseMasterDataExpeditionFramePrice& row);

    MasterInt ExpeditionFrameNum;
    MasterInt PurchasePrice;
};

} // namespace VQX
