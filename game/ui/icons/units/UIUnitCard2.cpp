/*
 * Fills a large unit card from either an owned card or a master row. Both `SetData` overloads end
 * in `Fill`, which clears or redraws the picture, frame, stars, attribute and effects. `LargeCard`
 * supplies the shared drawing, while this class adds the attribute mark and the limit break stars.
 * The card's button is fetched separately and does not depend on any data.
 */
#include "game/ui/icons/units/UIUnitCard2.h"

#include "game/data/master/tables/Character.h"
#include "game/data/master/tables/UnitCard.h"
#include "game/data/player/cards/UserUnitCardData.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/UIDefine.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIUnitCard2, "VQX.UIUnitCard2");

using GameDefine::UNIT_RARITY_MAX;

void UIUnitCard2::SetData(const std::shared_ptr<UserUnitCardData>& card)
{
    // An empty card goes through `Fill` as well, so a card that is used again loses its former
    // picture.
    if (UserUnitCardData::IsNullOrEmpty(card))
        Fill(nullptr, nullptr, 0, nullptr);
    else
        Fill(card->readMasterUnitCard, card->readMasterChar, card->LimitBreakCount(), nullptr);
}

void UIUnitCard2::SetData(const std::shared_ptr<MASTER_DATA_UNIT_CARD>& master, Ref<RawImage> sharedEffect)
{
    // A master row belongs to no player, so it has no limit breaks to show.
    Fill(master, master ? master->exp_character_master_data : nullptr, 0, sharedEffect);
}

Ref<ButtonController> UIUnitCard2::Button()
{
    // The button is added to the card's own object on first request, so this never depends on
    // `BindParts`.
    return GetGameObject()->GetOrAddComponent<ButtonController>();
}

void UIUnitCard2::SetButtonEnable(bool enable)
{
    Button()->SetEnable(enable);
}

void UIUnitCard2::BindParts()
{
    const Ref<GameObject> found = FindPart(*this, "gfx");
    // When there is no "gfx" child, the parts are searched from the card's own object.
    const GameObject& gfx = found ? *found : *GetGameObject();
    attributeMark = FindOrAdd<ImageAssetController>(gfx, "ICON_ATTRI");
    limitBreakStarRoot = gfx.Find("Contents_Raritys_OverLimit");
    if (limitBreakStarRoot)
        limitBreakStars = MarkRow::Numbered(*limitBreakStarRoot, "Icon_Rarity", 1, UNIT_RARITY_MAX);
    BindCard(gfx, {.picture = "UNIT_CARD", .name = "ICN_01_CARDNAME", .frame = "ICN_01_CARD_FRAME"});
}

void UIUnitCard2::Fill(const std::shared_ptr<MASTER_DATA_UNIT_CARD>& master,
                       const std::shared_ptr<MASTER_DATA_CHARACTER>& character, int limitBreakCount,
                       Ref<RawImage> sharedEffect)
{
    Awake();
    // Hidden first, because an invalid attribute below shows nothing and would otherwise leave the
    // previous card's mark.
    HideImage(attributeMark);
    if (!master) {
        ShowNothing();
        return;
    }
    constexpr auto Card = UIDefine::EUnitCardImageType::Card;
    const std::string pictureId = master->CardPictureMasterID();
    const int rarity = master->Rarity();
    Log::Info("UIUnitCard2 SetData:{} of rarity {}", pictureId, rarity);

    ShowPicture(UIDefine::CreateUnitCardBundleName(Card, pictureId),
                pictureId.empty() ? "" : UIDefine::CreateUnitCardImageID(Card, pictureId));
    ShowStarsAndSchool(rarity, character ? character->Affiliation() : GameDefine::EAffiliation::Invalid);
    // A rarity outside 1 to `UNIT_RARITY_MAX` has no frame to ask for, so the frame and the limit
    // break stars are skipped.
    if (rarity >= 1 && rarity <= UNIT_RARITY_MAX) {
        ShowImage(frame, GameManager::GetUnitCardFrameImage(rarity));
        // The row of stars is visible at the top rarity alone. The count is still set for lower
        // ones, where the hidden root keeps it out of sight.
        Show(limitBreakStarRoot, rarity == UNIT_RARITY_MAX);
        limitBreakStars.ShowFirst(limitBreakCount);
    }
    if (const auto attribute = master->UnitAttributeType(); attribute != GameDefine::EAttributeType::Invalid)
        ShowImage(attributeMark, GameManager::GetUnitCardAttributeIconImage(attribute, rarity));
    ShowEffects(rarity, sharedEffect);
    // Reached only with a master row; the empty case has returned above.
    SetFilled(true);
}

} // namespace VQX
