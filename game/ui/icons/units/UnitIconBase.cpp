/*
 * Turns a unit card into a `UnitLook`, a plain record of what the icon shows, and draws the parts
 * that both unit icons share. A derived icon gets its look from `UnitLook::Of`, loads the picture
 * itself and then passes the look to `ShowLook`. A default look stands for an empty icon, and its
 * `isFilled` is false.
 */
#include "game/ui/icons/units/UnitIconBase.h"

#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

UnitIconBase::UnitLook UnitIconBase::UnitLook::Of(const std::shared_ptr<MASTER_DATA_UNIT_CARD>& master)
{
    if (!master)
        return {};
    const auto& character = master->exp_character_master_data;
    return {.isFilled = true,
            .pictureId = master->CardMasterID(),
            .rarity = master->Rarity(),
            .attribute = master->UnitAttributeType(),
            .school = character ? character->Affiliation() : GameDefine::EAffiliation::Invalid};
}

UnitIconBase::UnitLook UnitIconBase::UnitLook::Of(const std::shared_ptr<UserUnitCardData>& card)
{
    if (UserUnitCardData::IsNullOrEmpty(card))
        return {};
    const auto& master = card->readMasterUnitCard;
    if (!master) {
        // A card whose master row is missing is reported and then treated as empty.
        ReportMissingMaster(card->MasterCardID());
        return {};
    }
    // Starts from the master's look, then replaces the picture id and adds the growth values that
    // belong to the owned card.
    UnitLook look = Of(master);
    look.pictureId = master->CardPictureMasterID();
    // The card's own character decides the school when there is one; otherwise the master row's
    // answer stands.
    if (card->readMasterChar)
        look.school = card->readMasterChar->Affiliation();
    look.level = card->BoardLevel();
    look.limitBreakCount = card->LimitBreakCount();
    look.limitBreakMax = master->MaxLimitBreakCount();
    look.baseUpCount = card->BaseUpCount();
    look.isFullBreak =
        look.rarity == GameDefine::UNIT_RARITY_MAX && look.limitBreakCount >= master->GetGentotsuSpecialEffectLevel();
    return look;
}

void UnitIconBase::BindParts()
{
    BindFrame("Mask/ICN_02_CARD", "Base", "UNITICON_ATTRI");
    BindCardParts();
    attributeMark = FindOrAdd<ImageAssetController>(gfx, "ATKTYPE");
    salePlate = FindHidden(*gfx, "SALE", Part::Optional);
    // The icon starts out as unfilled, until `ShowLook` is given a filled look.
    SetFilled(false);
}

void UnitIconBase::ShowLook(const UnitLook& look)
{
    ShowRarity(look.rarity, {GameManager::GetUnitIconBaseImage, GameManager::GetUnitIconFrameImage});
    if (look.attribute == GameDefine::EAttributeType::Invalid)
        HideImage(attributeMark);
    else
        ShowImage(attributeMark, GameManager::GetAttributeIconImage(look.attribute));
    ShowSchool(look.school);
    // Shown on every call, so an icon without a level must hide the plate afterwards.
    Show(levelPlate, true);
    // A negative level is drawn as 1, while 0 is passed on as it is.
    ShowLevel(look.level < 0 ? 1 : look.level);
    Show(salePlate, false);
    SetFilled(look.isFilled);
}

} // namespace VQX
