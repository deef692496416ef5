/*
 * Keeps the state that the support card icons share: the card, its material flags, the button and
 * the selection number. A subclass first calls `TakeCard`, which stores the card, resets the flags
 * and returns the master row, and then fills its picture parts from that row. `RefreshActive`
 * joins whether a card is set with the wish kept by `SetButtonEnable`, so the two may change in
 * either order.
 */
#include "game/ui/icons/supports/SupportIconBase.h"

#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/ui/icons/ResidentImages.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/icons/skills/SkillIcons.h"

#include <cmath>

namespace VQX {

using namespace Parts;

void SupportIconBase::SetButtonEnable(bool enable)
{
    Awake();
    isButtonEnable = enable;
    RefreshActive();
}

void SupportIconBase::SetPushCallback(ButtonController::PushCallback callback)
{
    Button()->SetPushCallback(std::move(callback));
}

void SupportIconBase::RegistScrollControll(Ref<Component> scrollView)
{
    Button()->RegistScrollControll(scrollView);
}

void SupportIconBase::UnRegistScrollControll(Ref<Component> scrollView)
{
    Button()->UnRegistScrollControll(scrollView);
}

void SupportIconBase::SetSelect(int number)
{
    Awake();
    selNum = number;
    selectionCount.Set(number);
}

int SupportIconBase::GetMaterialMoney() const
{
    if (UserSupportCardData::IsNullOrEmpty(data))
        return 0;
    constexpr float RisePerRarity = 0.1f;
    // Rarity 1 has factor 1, and each step above it adds 0.1. Rarity 3 at level 20 gives 1.2 * 20
    // = 24 times the base money, and a fraction is rounded up.
    const float rarityFactor = static_cast<float>(data->Rarity_FromMaster() - 1) * RisePerRarity + 1;
    return static_cast<int>(
        std::ceil(rarityFactor * GameDefine::MATERIAL_BASE_MONEY * static_cast<float>(data->Level())));
}

void SupportIconBase::BindParts()
{
    BindFrame("Mask/ICN_02_SUP", "Image_base", "Image_frame");
    BindCardParts();
    skillIcon = FindOrAdd<UISkillIconSimple>(gfx, "ICN_04_SKL");
    selectionCount.Bind(*gfx);
    SetFilled(false);
}

void SupportIconBase::RefreshActive()
{
    gfx->SetActive(IsSetData());
    GetGameObject()->SetActive(IsActive());
    button->SetEnable(IsSetData() && isButtonEnable);
}

std::shared_ptr<MASTER_DATA_SUPPORT_CARD> SupportIconBase::TakeCard(const std::shared_ptr<UserSupportCardData>& card)
{
    Awake();
    data = card;
    isBaseUp = false;
    isExpUp = false;
    if (UserSupportCardData::IsNullOrEmpty(card))
        return nullptr;
    // The row found is kept on the card, so later calls skip the lookup. If there is none, the id
    // is reported and the caller gets null, while `data` still holds the card.
    if (!card->readMasterSupCard)
        card->readMasterSupCard = GameManager::GetMasterData_Support(card->MasterCardID());
    if (!card->readMasterSupCard)
        ReportMissingMaster(card->MasterCardID());
    return card->readMasterSupCard;
}

void SupportIconBase::ShowSupportRarity(int rarity) const
{
    // A rarity below 1 gets the plain base and frame, without stars.
    if (rarity >= 1) {
        ShowRarity(rarity, {GameManager::GetSupportIconBaseImage, GameManager::GetSupportIconFrameImage});
        return;
    }
    constexpr int PlainImage = 1;
    HideImage(rarityStars);
    ShowListedImage(base, PlainImage);
    ShowListedImage(frame, PlainImage);
}

void SupportIconBase::ShowSkill(const std::shared_ptr<MASTER_DATA_SKILL>& skill) const
{
    if (skillIcon)
        skillIcon->SetData(skill);
}

} // namespace VQX
