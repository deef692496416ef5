/*
 * Copies the slot expansion levels and expedition team prices from their rows; the sword, amulet
 * and support-card levels share the one FrameLevelRecord::SetData.
 */
#include "game/data/master/tables/Frames.h"

#include "game/data/master/rows/ProgressRows.h"

namespace VQX {

void FrameLevelRecord::SetData(const FrameLevelRow& row)
{
    FrameLevel = row.frame_level;
    FrameNum = row.frame_num;
    CurrencyType = static_cast<GameDefine::ECurrencyType>(row.currency_kind);
    NeedNum = row.need_num;
}

void MASTER_DATA_EXPEDITION_FRAME_PRICE::SetData(const ResponseMasterDataExpeditionFramePrice& row)
{
    ExpeditionFrameNum = row.expedition_frame_num;
    PurchasePrice = row.purchase_price;
}

} // namespace VQX
