/*
 * Shows one day's reward of a campaign as a single panel and waits for it to be tapped away.
 * SetData fills the panel and rewinds the steps, then the menu calls Update once a frame until it
 * returns true. The button callback and Update share two flags: Update opens input with isInput,
 * and OnTap answers with isTap. SetData relies on Fits having accepted the same campaign.
 */
#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/data/master/FormattedTexts.h"
#include "game/menus/loginbonus/BonusLayouts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using BonusSingle = MenuBonusCtrl::BonusSingle;
using Step = BonusSingle::Step;

std::string HeadOf(const UserBonusData& bonus)
{
    // With a single reward in the campaign the day number is left out of the headline.
    if (bonus.bonusDetailList.size() > 1)
        return std::to_string(bonus.days) + "日目の報酬を獲得しました！";
    return "報酬を獲得しました！";
}

} // namespace

BonusSingle::BonusSingle(Ref<GameObject> top) : BonusTypeBase(std::move(top))
{
    topAnimator = topGO->Find<Animator>("anim_main");
    const Ref<GameObject> background = topGO->Find("anim_main/Asset_DiaLogBG");
    btnCtrl = background->GetComponent<ButtonController>();
    btnCtrl->SetPushCallback([this](auto&&...) { OnTap(); });
    textTitle = background->Find<TextController>("Asset_TitleLabel/Text_Dialog_Title");
    textHead = background->Find<TextController>("Text_Description");
    const Ref<GameObject> reward = background->Find("Dialog_Widget/Dialog_LoginBonus");
    icon = reward->Find<UIIconLoader>("UI_Icon_Loader");
    textValue = reward->Find<TextController>("Image_RewardNoBG/Item_Num");
    textName = reward->Find<TextController>("Text_Name");
}

bool BonusSingle::Fits(const UserBonusData& bonus) const
{
    // Days count from 1 and SetData reads entry days - 1. Day 3 therefore needs at least three
    // rewards, and day 0 is refused because it would read index -1.
    return bonus.days >= 1 && std::ssize(bonus.bonusDetailList) >= bonus.days;
}

void BonusSingle::SetData(const UserBonusData& bonus, MenuBonusCtrl& menu)
{
    BonusTypeBase::SetData(bonus, menu);
    textTitle->SetText(bonus.bonusName);
    textHead->SetText(HeadOf(bonus));
    const UserPresentData& present = *bonus.bonusDetailList[bonus.days - 1].presentData;
    icon->CreateIcon_ByPresentData(bonus.bonusDetailList[bonus.days - 1].presentData);
    icon->SetHitEnable(false);
    textValue->SetText(std::to_string(present.PresentNum()));
    const std::string name = GameManager::GetAttachmentItemName(present.PresentType(), present.PresentContent());
    textName->SetText(name + " ×" + std::to_string(present.PresentNum()) + "個");
    time = 0;
    step = Step::Init_Ready;
    // Both flags are cleared here so that a tap left from an earlier campaign cannot close this
    // one at once.
    isInput = false;
    isTap = false;
}

void BonusSingle::OnTap()
{
    // Taps that come before End_Ready are dropped, not kept for later.
    if (isInput)
        isTap = true;
}

// It opens no dialog and says nothing: the reward stays until it is tapped away.
bool BonusSingle::Update()
{
    oldStep = step;
    switch (step) {
    case Step::Init_Ready:
    case Step::Init:
    case Step::ToDay_Ready:
        time = 0;
        // Moves to the next enumerator by number, so these steps must stay declared in the order
        // in which they run.
        step = static_cast<Step>(static_cast<int>(step) + 1);
        break;
    case Step::ToDay:
        time += Time::Delta();
        // The time was zeroed in the steps before, so the panel stays up for longer than ShowTime
        // before a tap can count.
        if (time > ShowTime)
            step = Step::ToDay_Dialog;
        break;
    case Step::ToDay_Dialog:
        step = Step::End_Ready;
        break;
    case Step::End_Ready:
        isInput = true;
        step = Step::End;
        break;
    case Step::End:
        return isTap;
    default:
        break;
    }
    return false;
}

} // namespace VQX::Menu
