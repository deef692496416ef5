/*
 * Fills the older unit icon from an owned card or from a bare master row, and switches the marks
 * laid over it. Both ways in turn their source into a `UnitLook` and meet in `Fill`. The state
 * mark and the favourite overlay are each driven by more than one setter, so for those the latest
 * call decides what is seen.
 */
#include "game/ui/icons/units/UIUnitIcon.h"

#include "game/data/player/cards/UserUnitCardData.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIUnitIcon, "VQX.UIUnitIcon");

void UIUnitIcon::SetData(const std::shared_ptr<UserUnitCardData>& card)
{
    unitData = card;
    Fill(UnitLook::Of(card), card && card->IsLock());
}

void UIUnitIcon::SetMasterData(const std::shared_ptr<MASTER_DATA_UNIT_CARD>& master)
{
    // A master row has no owner and so no lock. `unitData` is left as it was, and still holds the
    // card of the last `SetData`.
    Fill(UnitLook::Of(master), false);
}

void UIUnitIcon::SetNewIconVisible(bool isShown)
{
    Awake();
    Show(newMark, isShown);
}

void UIUnitIcon::SetSettingIconVisible(bool isShown)
{
    Awake();
    isSettingIcon = isShown;
    Show(stateMark, isShown);
}

void UIUnitIcon::SetFilterVisible(bool isShown)
{
    Awake();
    Show(filter, isShown);
}

void UIUnitIcon::SetCondition(GameDefine::EIconCondition condition, bool isGray)
{
    SetButtonEnable(!isGray);
    const std::string text = ConditionText(condition);
    Show(stateMark, !text.empty());
    if (!text.empty())
        Write(stateText, text);
    // Without its texts, the overlay serves as the grey cover.
    if (isGray)
        SetFavorite(false, false);
    Show(favoriteOverlay, isGray);
}

void UIUnitIcon::SetFavorite(bool isSetting, bool isTarget)
{
    Awake();
    // Both flags are kept so that `SetFavoriteSetting` and `SetFavoriteTarget` can change one text
    // and pass the other on unchanged.
    isFavoriteSetting = isSetting;
    isFavoriteTarget = isTarget;
    Show(favoriteSettingText, isSetting);
    Show(favoriteTargetText, isTarget);
    Show(favoriteOverlay, isSetting || isTarget);
}

void UIUnitIcon::BindParts()
{
    UnitIconBase::BindParts();
    lockMark = FindHidden(*gfx, "Icon_Lock");
    filter = FindHidden(*gfx, "Filter_Smoke");
    newMark = FindHidden(*gfx, "Asset_state_new");
    stateMark = FindHidden(*gfx, "Asset_state_set");
    stateText = FindOrAdd<TextController>(stateMark, "Text");
    favoriteOverlay = FindHidden(*gfx, "FAVORITE");
    favoriteSettingText = FindHidden(*gfx, "FAVORITE/Text_setting");
    favoriteTargetText = FindHidden(*gfx, "FAVORITE/Text_setUp");
    // No handle is kept for these two, so nothing in this class shows them again.
    FindHidden(*gfx, "BONUS", Part::Optional);
    FindHidden(*gfx, "Asset_state_auxiliary", Part::Optional);
}

void UIUnitIcon::Fill(const UnitLook& look, bool isLocked)
{
    Awake();
    LoadCardPicture(CardKind::Unit, look.pictureId);
    // A locked card without a master row gives an unfilled look, and its lock stays hidden with
    // the rest.
    Show(lockMark, look.isFilled && isLocked);
    ShowLook(look);
}

} // namespace VQX
