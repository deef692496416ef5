/*
 * Fills one row of a box's prize list from a UserGachaBoxItemData record. SetData and IconLoader
 * both run Awake first, so the child objects are looked up by whichever call comes first and are
 * in place before use. The isAwake flag turns later runs into no-ops, which also keeps them from
 * hiding the dark cover again.
 */
#include "game/menus/gacha/UIGachaBoxItem.h"

#include "game/data/master/FormattedTexts.h"
#include "game/data/records/gacha/UserGachaBoxData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(UIGachaBoxItem, "VQX.Menu.UIGachaBoxItem");

void UIGachaBoxItem::Awake()
{
    if (isAwake)
        return;
    isAwake = true;
    obj_Icon = Find<UIIconLoader>("Icon_rsize/Prefab_Icon_Item");
    name_Text = Find<TextController>("Text_Name");
    remaining_Text = Find<TextController>("Asset_BuyNum/Text_Num");
    remaining_Text_Talit = Find<TextController>("Asset_BuyNum/Text_Talit");
    obj_Special_Icon = Find("Image_SpecialIcon");
    text_Special = Find<TextController>("Image_SpecialIcon/Text_SpecialIcon");
    dark_image = Find("Dark");
    dark_image->SetActive(false);
}

Ref<UIIconLoader> UIGachaBoxItem::IconLoader()
{
    Awake();
    return obj_Icon;
}

void UIGachaBoxItem::SetData(const UserGachaBoxItemData& entry)
{
    Awake();
    const UserPresentData& prize = *entry.RewardData()->ActualPresentData();
    obj_Icon->CreateIcon_ByPresentData(prize.PresentContent(), prize.PresentType());
    std::string name = GameManager::GetAttachmentItemName(prize.PresentType(), prize.PresentContent(), true);
    // A single prize shows its bare name; a present of 3 gets "×3" appended.
    if (prize.PresentNum() > 1)
        name += "×" + std::to_string(prize.PresentNum());
    name_Text->SetText(std::move(name));
    remaining_Text->SetText(std::to_string(entry.NowNum()));
    remaining_Text_Talit->SetText(MenuText("GACHA_BOX_TEXT_NUMBER_OF_PRIZES"));
    obj_Special_Icon->SetActive(entry.IsResetTarget());
    text_Special->SetText(MenuText("GACHA_BOX_TEXT_LOGO_SPECIAL"));
    // Set on each call in both directions, so a row reused for a prize with stock left loses its
    // cover.
    dark_image->SetActive(entry.NowNum() == 0);
}

} // namespace VQX::Menu
