/*
 * Shows one reward through an icon loader, with either its count or a received mark. SetData
 * decides first whether the whole view is seen, then fills the texts and marks, and last the icon,
 * so a view without a loader still tells the count and state.
 */
#include "game/ui/icons/items/UIRewardItem.h"

#include "game/data/player/rewards/UserRewardData.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/parts/Parts.h"

namespace VQX {

using namespace Parts;

VQX_COMPONENT(UIRewardItem, "VQX.UIRewardItem");

void UIRewardItem::SetData(const std::shared_ptr<UserRewardData>& reward, bool isReceived)
{
    Awake();
    const bool isEmpty = UserRewardData::IsNullOrEmpty(reward);
    SetActive(!isEmpty);
    if (isEmpty)
        return;
    Write(countText, reward->ActualPresentNum());
    // The plate and the mark are opposites, so a received reward shows no count.
    Show(countPlate, !isReceived);
    Show(receivedMark, isReceived);
    if (!iconLoader)
        return;
    iconLoader->CreateIcon_ByPresentData(reward->ActualPresentData());
    iconLoader->InitColorChange();
    // Called for both states, so that a reused view does not stay grey after a received reward.
    iconLoader->SetGray(isReceived);
}

Ref<UIIconLoader> UIRewardItem::IconLoader()
{
    Awake();
    return iconLoader;
}

void UIRewardItem::BindParts()
{
    iconLoader = FindOrAdd<UIIconLoader>(*this, "ObjectIcons");
    countPlate = FindPart(*this, "Image_RewardNoBG");
    // Looked up below the plate, so that hiding the plate takes the number with it.
    countText = FindOrAdd<TextController>(countPlate, "Text_ItemNum");
    receivedMark = FindPart(*this, "Image_RewardGet");
}

} // namespace VQX
