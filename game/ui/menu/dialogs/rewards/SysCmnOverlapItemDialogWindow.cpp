/*
 * Lists converted rewards, each row pairing the unit card that was expected with the item received
 * in its place. A caller can gather the rewards with Settings::AddData and pass the list to
 * DialogOpen, which rebuilds the rows and starts their animations. The fixed texts and the close
 * button are set once in OnCreate.
 */
#include "game/ui/menu/dialogs/rewards/SysCmnOverlapItemDialogWindow.h"

#include "engine/animation/Animator.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/rewards/UserRewardData.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/items/UIItemIcon2.h"
#include "game/ui/icons/units/UIUnitIcon2.h"

namespace VQX::Menu {
namespace {

using GameDefine::EPresentType;

// Needs a reward for which IsConversion holds, as it dereferences the converted present at once.
// The received side comes from that present and the original side from the reward's Expect values.
void FillRow(const GameObject& row, const UserRewardData& reward)
{
    const UserPresentData& received = *reward.ConvPresentData();
    const bool isItem = received.PresentType() == EPresentType::Item;
    const Ref<UIItemIcon2> itemIcon = row.Find<UIItemIcon2>("anim_Overlap/ItemIcon_Item2");
    itemIcon->SetActive(isItem);
    if (isItem) {
        itemIcon->SetMasterData(GameManager::GetMasterData_Item(received.PresentContent()));
        // The row tells what the card became, and how many.
        itemIcon->SetNum(received.PresentNum());
    }

    const bool wasUnit = reward.ExpectPresentType() == EPresentType::UnitCard;
    const Ref<UIUnitIcon2> unitIcon = row.Find<UIUnitIcon2>("anim_Overlap/Asset_mainIcon2");
    // Each icon is switched by its own test, so a row shows the unit only where a unit card was
    // expected and the item only where an item was received.
    unitIcon->SetActive(wasUnit);
    if (wasUnit)
        unitIcon->SetMasterData(GameManager::GetMasterData_UnitCard(reward.ExpectPresentContent()));
}

} // namespace

VQX_COMPONENT(SysCmnOverlapItemDialogWindow, "VQX.Menu.SysCmnOverlapItemDialogWindow");

void SysCmnOverlapItemDialogWindow::Settings::AddData(const std::shared_ptr<UserRewardData>& reward)
{
    // The null test comes first, so a missing reward is passed over like one that was not
    // converted.
    if (reward && reward->IsConversion())
        rewardList.push_back(reward);
}

void SysCmnOverlapItemDialogWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    rows = RowList(Body()->Find("Dialog_Widget/Dialog_Sale00/Scroll View/Viewport/Content/Resize_Overlap"));
    SetTitle(GameManager::GetResidentText("CMN_WINDOW_OVERLAPPING_TITLE"));
    SetPartText(DescriptionPath, GameManager::GetResidentText("CMN_WINDOW_OVERLAPPING_MESSAGE"));
    BindButton(CloseButtonPath, Bind(this, &SysCmnOverlapItemDialogWindow::DialogClose),
               SoundDefine::ESECommonUI::Cancel);
}

void SysCmnOverlapItemDialogWindow::DialogOpen(const RecordList<UserRewardData>& rewardList)
{
    Open();
    // DialogClose clears the rows too, but opening twice without closing would otherwise add the
    // new rows below the old ones.
    rows.Clear();
    for (const std::shared_ptr<UserRewardData>& reward : rewardList) {
        const Ref<GameObject> row = rows.Add();
        // Checked again because the list may not have been gathered through AddData, and FillRow
        // takes a reference.
        if (reward && reward->IsConversion())
            FillRow(*row, *reward);
        row->Find<Animator>("anim_Overlap")->SetTrigger("overlap_start");
    }
}

void SysCmnOverlapItemDialogWindow::DialogClose()
{
    rows.Clear();
    Close();
}

} // namespace VQX::Menu
