/*
 * Shows a support card with its level, limit breaks and badges, and decides for each kind of list
 * whether it is greyed out. `SetData` fills the icon, and `SettingCondition` then works from the
 * card it stored, so it has to come second. The badges share one set that `SetCondition` empties,
 * which means that marks for new, chosen or boosted cards must be set after it. `UISupItem` wraps
 * such an icon in a selection frame.
 */
#include "game/ui/icons/supports/UISupIcon2.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/images/UINumberTexture.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UISupIcon2, "VQX.UISupIcon2");
VQX_COMPONENT(UISupItem, "VQX.UISupItem");

namespace {

using GameDefine::EIconCondition;
using GameDefine::EIconConditionScene;

// In the order of InfoImgIdx, from `New` on.
constexpr Badge Badges[] = {
    {BadgeSlot::Upper, 0},      {BadgeSlot::Upper, 1},  {BadgeSlot::Upper, 2},       {BadgeSlot::Upper, 3},
    {BadgeSlot::Middle, 0},     {BadgeSlot::Middle, 1}, {BadgeSlot::Middle, 2},      {BadgeSlot::Lower, 0},
    {BadgeSlot::Lower, 1},      {BadgeSlot::Lower, 2},  {BadgeSlot::Lower, 3, true}, {BadgeSlot::Lower, 4, true},
    {BadgeSlot::LowerThird, 0},
};

// A card whose master row has not been read counts as an ordinary one.
bool IsLimitOnly(const UserSupportCardData& card)
{
    return card.readMasterSupCard && card.readMasterSupCard->IsLimitOnly();
}

// A locked or busy card is never given away.
bool IsKept(const UserSupportCardData& card)
{
    return card.IsLock() || !card.IsConditionFree();
}

// Besides the base itself and kept cards, two kinds are refused: a card that would break the limit
// of a base with no breaks left, and a limit-only card whose rarity differs from the base's. A
// limit-only card of rarity 4 thus fits a base of rarity 4 but not one of rarity 3.
bool IsUnfitAsMaterial(const UserSupportCardData& card, const UserSupportCardData& base)
{
    return card.IsBase() || IsKept(card) || (card.IsBaseUp() && base.IsLimitMax()) ||
           (IsLimitOnly(card) && card.Rarity_FromMaster() != base.Rarity_FromMaster());
}

// The cases differ in what blocks a card. Reinforcing is refused only to a card out on an
// expedition, so a locked one may still be chosen, while selling refuses any locked or busy card.
bool IsGrayIn(EIconConditionScene scene, const UserSupportCardData& card, const UserSupportCardData* base,
              bool hasCondition, bool screenGray)
{
    switch (scene) {
    case EIconConditionScene::ReinforceList:
        return screenGray || card.IsExpedition_Doing();
    case EIconConditionScene::MaterialList:
        // Until a base is chosen, only the screen's own wish counts.
        return screenGray || (base && IsUnfitAsMaterial(card, *base));
    case EIconConditionScene::ExpeditonList:
        return screenGray || hasCondition;
    case EIconConditionScene::SellList:
        return screenGray || IsKept(card);
    case EIconConditionScene::PartyList:
        // The party list is the one case that ignores `screenGray`.
        return hasCondition;
    default:
        return screenGray;
    }
}

} // namespace

void UISupIcon2::SetData(const std::shared_ptr<UserSupportCardData>& card,
                         const std::shared_ptr<UserSupportCardData>& bonusBase)
{
    const auto master = TakeCard(card);
    isBase = false;
    if (!master) {
        Fill(nullptr, 0, 0);
        return;
    }
    // A material card passes level 0, which hides its level plate.
    Fill(master, master->IsMaterialCard() ? 0 : card->Level(), card->LimitBreakCount());
    SetMaterialInfo(bonusBase);
}

void UISupIcon2::SetMasterData(const std::shared_ptr<MASTER_DATA_SUPPORT_CARD>& master)
{
    Fill(master, 0, 0);
}

void UISupIcon2::SetBaseUp(int count)
{
    Awake();
    Show(baseUpGroup, count >= 1);
    baseUpMarks.ShowFirst(count);
}

void UISupIcon2::SetLevel(int level)
{
    Awake();
    Show(levelPlate, level > 0);
    ShowLevel(level);
}

void UISupIcon2::SetMaterialInfo(const std::shared_ptr<UserSupportCardData>& bonusBase)
{
    if (!bonusBase || !data)
        return;
    isBase = data->UserCardID() == bonusBase->UserCardID();
    // At most one of the three flags is true. A copy of a base that can still break her limit is
    // `isBaseUp` alone; once she is at the limit, the same copy falls through to `isExpUp`,
    // because the school matches.
    isBaseUp = !isBase && !bonusBase->IsLimitMax() && data->MasterCardID() == bonusBase->MasterCardID();
    isExpUp = !isBase && !isBaseUp && data->Affiliation_FromMaster() == bonusBase->Affiliation_FromMaster();
    if (!isBase)
        materialExp = data->SetCalcMaterialExp(*bonusBase);
}

float UISupIcon2::GetMaterialExp() const
{
    // A card that breaks the base's limit counts for no experience here.
    return UserSupportCardData::IsNullOrEmpty(data) || isBaseUp ? 0 : static_cast<float>(materialExp);
}

void UISupIcon2::SetOrganizationIconVisible(bool isShown)
{
    isOrganization = isShown;
    SetBadge(InfoImgIdx::Hensei, isShown);
}

void UISupIcon2::SetInfoSettei(bool isChosen)
{
    isInfoSettei = isChosen;
    SetBadge(InfoImgIdx::Settei, isChosen);
    // Passing false lifts the grey-out as well, whichever call had set it.
    SetGrayOut(isChosen);
}

void UISupIcon2::SetChosenMark(bool isChosen)
{
    SetBadge(InfoImgIdx::Settei, isChosen);
}

void UISupIcon2::SetTokkou(const std::string& boostID)
{
    SetTokkou(GameManager::GetMasterData_EventBoostEffects_FramEffect(boostID));
}

void UISupIcon2::SetTokkou(const MasterList<MASTERDATA_EVENT_BOOST_EFFECT>& boosts)
{
    SetBadge(InfoImgIdx::Tokko, data && IsBoosted(data->MasterCardID(), boosts));
}

// The mark that says where else the card is in use.
void UISupIcon2::SetCondition(EIconCondition condition, bool isGray)
{
    Awake();
    // Removes all badges, including those set through `SetNewIconVisible` and `SetTokkou`, so
    // these calls belong after this one.
    badges.Clear();
    static constexpr std::pair<EIconCondition, InfoImgIdx> marks[] = {
        {EIconCondition::Party, InfoImgIdx::Hensei},         {EIconCondition::Expedition, InfoImgIdx::Ensei},
        {EIconCondition::ExpeditionTeam, InfoImgIdx::Butai}, {EIconCondition::SameCard, InfoImgIdx::SameCard},
        {EIconCondition::SameChara, InfoImgIdx::SameChara},
    };
    for (const auto& [shown, badge] : marks) {
        if (condition == shown)
            SetBadge(badge, true);
    }
    SetGrayOut(isGray);
}

void UISupIcon2::ClearCondition()
{
    // Comes first because it runs `Awake`, which binds the button used below.
    SetCondition(EIconCondition::None, false);
    SetSelect(0);
    button->SetEnable(true);
    for (const Ref<ImageAssetController>& image : GetComponentsInChildren<ImageAssetController>())
        image->SetColor(Color::White());
}

void UISupIcon2::SettingCondition(EIconConditionScene scene, const std::shared_ptr<UserSupportCardData>& target,
                                  const CheckCondition& check, bool gray)
{
    // Icons are reused between lists, so the old state goes first. It also lifts the grey-out,
    // which is why the final one is set at the end.
    ClearCondition();
    if (!data) {
        SetGrayOut(true);
        return;
    }
    // A given `check` replaces the built-in test completely. Only whether it answers something
    // other than `None` matters; its answer lights no badge.
    const bool hasCondition = check ? check(data) != EIconCondition::None
                                    : data->IsPartyPreset() || data->IsExpedition_Doing() || data->IsExpedition_Wait();
    SetNewIconVisible(GameManager::IsNewItem(data->UserCardID()));
    if (scene == EIconConditionScene::MaterialList && target)
        ShowMaterialBadge();
    // A card the user does not have is grey in every kind of list.
    SetGrayOut(!data->isHaveCard() || IsGrayIn(scene, *data, target.get(), hasCondition, gray));
}

void UISupIcon2::SetSaleNum(int count)
{
    Awake();
    saleCount.Set(count);
}

void UISupIcon2::BindParts()
{
    SupportIconBase::BindParts();
    badges.Bind(*gfx);
    saleCount.Bind(*gfx);
    baseUpGroup = FindHidden(*gfx, "BaseUp");
    baseUpMarks = MarkRow::ChildrenOf(FindPart(*gfx, "BaseUp/Contents"));
    FindHidden(*gfx, "BaseUp/Image_slotBU", Part::Optional);
}

void UISupIcon2::OnDestroy()
{
    SetIconNotUnloadImage(false);
    UnLoadCharIcon();
    // The object can be destroyed before its parts were bound, and then there is no button.
    if (button)
        button->InitCallBack();
}

void UISupIcon2::Fill(const std::shared_ptr<MASTER_DATA_SUPPORT_CARD>& master, int level, int limitBreakCount)
{
    // `SetLevel` runs `Awake`, so the parts are bound before the lines below use them, also when
    // called from `SetMasterData`.
    SetLevel(level);
    SetBaseUp(limitBreakCount);
    RentCardPicture(CardKind::Sup, master ? master->CardPictureMasterID() : "");
    // A material card shows no skill, so its skill list is not read.
    ShowSkill(master && !master->IsMaterialCard() ? master->expSkillMasterData.front() : nullptr);
    if (master) {
        ShowSchool(master->Affiliation());
        ShowSupportRarity(master->Rarity());
    }
    SetFilled(master != nullptr);
}

void UISupIcon2::ShowMaterialBadge()
{
    // The first match wins, so a card that would both break the limit and earn the school bonus
    // shows the limit break. The flags are the card's own, not those of this icon.
    if (data->IsBase())
        SetBadge(InfoImgIdx::Settei, true);
    else if (data->IsBaseUp() || IsLimitOnly(*data))
        SetBadge(InfoImgIdx::Gentotsu, true);
    else if (data->IsExpUp())
        SetBadge(InfoImgIdx::Exp, true);
}

void UISupIcon2::SetBadge(InfoImgIdx badge, bool isShown)
{
    Awake();
    // `New` is 1 and has row 0, so `Settei`, which is 5, takes row 4. `None` would give -1 and
    // must not be passed.
    badges.Set(Badges[static_cast<int>(badge) - static_cast<int>(InfoImgIdx::New)], isShown);
}

void UISupItem::SetData(const std::shared_ptr<UserSupportCardData>& card)
{
    if (SupIcon())
        icon->SetData(card);
}

bool UISupItem::IsSelect()
{
    Awake();
    // The frame's visibility is the only record of the selection, so an item without a frame is
    // never selected.
    return selectFrame && selectFrame->IsActiveSelf();
}

void UISupItem::SetSelect(bool isSelected)
{
    Awake();
    Show(selectFrame, isSelected);
}

Ref<UISupIcon2> UISupItem::SupIcon()
{
    Awake();
    return icon;
}

void UISupItem::BindParts()
{
    selectFrame = FindHidden(*this, "Image_SelectFrame");
    icon = FindOrAdd<UISupIcon2>(*this, "Resize_Asset_supportIcon/Asset_supportIcon2");
}

} // namespace VQX
