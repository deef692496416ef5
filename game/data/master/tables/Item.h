#pragma once

#include "engine/base/DateTime.h"
#include "game/core/define/RewardTypes.h"
#include "game/data/master/MasterRecord.h"

namespace VQX {

class MASTER_DATA_ITEM_CATEGORY : public MasterRecord<MASTER_DATA_ITEM_CATEGORY> {
public:
    void SetData(const ResponseMasterDataItemCategory& row);

    MasterText ItemCategoryMasterID;
    MasterText ItemCategoryName;
};

// Anything that is held by count: materials, consumables, tickets, keys.
class MASTER_DATA_ITEM : public MasterRecord<MASTER_DATA_ITEM> {
public:
    void SetData(const ResponseMasterDataItem& row);
    void Expansion_FromSack(const MasterSack& sack);

    bool IsExistCategory() const { return !ItemCategoryMasterID().empty(); }
    bool IsAllowSell() const { return SellPrice() > 0; }
    std::string CategoryName() const;
    const std::shared_ptr<MASTER_DATA_ITEM_CATEGORY>& ExpItemCategoryMasterData() const
    {
        return expItemCategoryMasterData;
    }
    // None unless the item can reinforce a sword.
    const std::shared_ptr<MASTER_DATA_WEAPON_REINFORCE_MATERIAL>& ExpWeaponReinforceMaterialData() const
    {
        return expWeaponReinforceMaterialData;
    }

    MasterText ItemMasterID;
    MasterText ItemName;
    MasterText ItemNameRuby;
    MasterText ItemCategoryMasterID;
    MasterText FlavorTextMasterID;
    MasterText FlavorText;
    MasterText IconPictureMasterID;
    MasterInt Rarity;
    MasterInt SellPrice;

private:
    std::shared_ptr<MASTER_DATA_ITEM_CATEGORY> expItemCategoryMasterData;
    std::shared_ptr<MASTER_DATA_WEAPON_REINFORCE_MATERIAL> expWeaponReinforceMaterialData;
};

// One way to refill a stamina meter: what it spends, what it restores, and when it is offered.
class MASTER_DATA_STAMINA_RECOVER_ITEM : public MasterRecord<MASTER_DATA_STAMINA_RECOVER_ITEM> {
public:
    void SetData(const ResponseMasterDataStaminaRecoverItem& row);
    void Expansion_FromSack(const MasterSack& sack);

    bool IsItem() const { return ItemKind() == GameDefine::EPresentType::Item; }
    bool IsZelvoMoney() const { return ItemKind() == GameDefine::EPresentType::ZelvoMoney; }

    MasterText StaminaRecoverItemMasterID;
    MasterValue<GameDefine::EPresentType> ItemKind;
    MasterText ItemID;
    MasterInt ItemNum;
    MasterInt RecoverPercent; // points instead, unless IsParsent
    MasterFlag IsParsent;
    MasterInt StaminaKind; // 1 quest, 2 league, any other raid
    MasterDate StartDate;
    MasterDate EndDate;

    std::shared_ptr<MASTER_DATA_ITEM> expItemMasterData;
};

} // namespace VQX
