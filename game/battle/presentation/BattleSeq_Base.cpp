#include "game/battle/presentation/BattleSeq_Base.h"

#include "engine/assets/AssetDecoder.h"

namespace VQX::Battle {

ENGINE_DATA_ASSET(BattleSeqAsset, "BattleSeqAsset");

void BattleSeqAsset::ListFields(Fields& fields)
{
    fields(Fields::AnyElementKey, _Components);
}

void BattleSeqFlagCheck::ListFields(Fields& fields)
{
    FIELDS(fields, slot, isFlag);
}

bool BattleSeq_Base::InitData()
{
    isInitialized = true;
    return true;
}

bool BattleSeq_Base::TermData()
{
    isInitialized = false;
    return true;
}

BattleSeq_Base::EUpdateResult BattleSeq_Base::UpdateFCMD(Ref<BattleObject> /*source*/, float /*curTime*/)
{
    return EUpdateResult::Ok;
}

bool BattleSeq_Base::GetWaitObject(Ref<BattleObject> /*source*/, TaskHandle& /*obj*/)
{
    return false;
}

void BattleSeq_Base::ListFields(Fields& fields)
{
    FIELDS(fields, frame);
}

std::shared_ptr<BattleSeqAsset::Steps> BattleSeq_Base::CreateCMDList()
{
    return std::make_shared<BattleSeqAsset::Steps>();
}

} // namespace VQX::Battle
