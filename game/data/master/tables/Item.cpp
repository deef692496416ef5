/*
 * Fills the item records in two passes. SetData copies a row's plain fields and ids, and
 * Expansion_FromSack then uses those ids to fetch linked records and text from the sack, so it has
 * to run second. CategoryName reads such a link and depends on both passes.
 */
#include "game/data/master/tables/Item.h"

#include "game/data/master/MasterSack.h"
#include "game/data/master/rows/ItemRows.h"

namespace VQX {

void MASTER_DATA_ITEM_CATEGORY::SetData(const ResponseMasterDataItemCategory& row)
{
    ItemCategoryMasterID = row.item_category_master_id;
    ItemCategoryName = row.item_category_name;
}

void MASTER_DATA_ITEM::SetData(const ResponseMasterDataItem& row)
{
    ItemMasterID = row.item_master_id;
    ItemName = row.item_name;
    ItemNameRuby = row.item_name_ruby;
    ItemCategoryMasterID = row.item_category_master_id;
    FlavorTextMasterID = row.flavor_text_master_id;
    IconPictureMasterID = row.icon_picture_master_id;
    Rarity = row.rarity;
    SellPrice = row.sell_price;
}

void MASTER_DATA_ITEM::Expansion_FromSack(const MasterSack& sack)
{
    expWeaponReinforceMaterialData = sack.GetWeaponReinforceMaterial(ItemMasterID());
    expItemCategoryMasterData = sack.GetItemCategory(ItemCategoryMasterID());
    FlavorText = sack.GetFlavorText(FlavorTextMasterID());
}

// Gives an empty string both for an item without a linked category and before the expansion has
// run.
std::string MASTER_DATA_ITEM::CategoryName() const
{
    return expItemCategoryMasterData ? expItemCategoryMasterData->ItemCategoryName() : std::string();
}

void MASTER_DATA_STAMINA_RECOVER_ITEM::SetData(const ResponseMasterDataStaminaRecoverItem& row)
{
    StaminaRecoverItemMasterID = row.sutamina_recover_item_master_id;
    ItemKind = GameDefine::ConvPresentTypeFromString(row.sutamina_recover_item_kind);
    ItemID = row.sutamina_recover_item_value;
    ItemNum = row.sutamina_recover_item_num;
    RecoverPercent = row.sutamina_recover_item_recover_percent;
    // Only type 0 makes RecoverPercent a percentage; with any other type the same field counts
    // points.
    IsParsent = row.stamina_recover_type == 0;
    StaminaKind = row.stamina_kind;
    StartDate = row.start_date;
    EndDate = row.end_date;
}

void MASTER_DATA_STAMINA_RECOVER_ITEM::Expansion_FromSack(const MasterSack& sack)
{
    // ItemID is looked up only for this kind. For the others expItemMasterData stays null in a new
    // record, so check it before use.
    if (IsItem())
        expItemMasterData = sack.GetItem(ItemID());
}

} // namespace VQX
