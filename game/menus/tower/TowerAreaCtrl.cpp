#include "game/menus/tower/TowerAreaCtrl.h"

#include "engine/animation/Animator.h"
#include "game/core/util/ScrollUtil.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

namespace {

constexpr const char* StatusMarks[] = {"Mark_New", "Mark_Clear", "Mark_Complete"};

std::string Text(std::string_view id)
{
    return GameManager::GetResidentText(id);
}

} // namespace

MenuTowerMain::AreaItem::AreaItem(Ref<GameObject> row) : BaseListItem(std::move(row))
{
    btnCtrl = topGO->GetComponent<ButtonController>();
    anim = topGO->Find<Animator>("gfx");
    btnCtrl->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    ShowStatus(MissionStatus::None);
}

// A locked area shows its condition and no marks, and takes no press.
void MenuTowerMain::AreaItem::SetData(const std::shared_ptr<UserTowerAreaData>& area)
{
    const bool locked = area->IsLock();
    SetPartText("Text_Title", area->TowerLayerName());
    SetPartText("Text_SubTitle", area->TowerLayerSubTitle());
    SetPartText("Complete/Text_Value", fmt::format("{} {}/{}", Text(MenuTowerMain::TOWER_COMPLETE_NUM_STR_ID),
                                                   area->GetCompleteNum(), area->GetCompleteNumMax()));
    SetPartText("Lock/Text_Condition", area->ConditionMessage());
    anim->Play(areaItemTypeAnimHash[static_cast<int>(locked ? AreaItemType::NormalLock : AreaItemType::Normal)], 0, 0);
    if (locked)
        ShowStatus(MissionStatus::None);
    else if (area->IsComplete())
        ShowStatus(MissionStatus::Complete);
    else if (area->IsClear())
        ShowStatus(MissionStatus::Clear);
    else
        ShowStatus(area->IsNew() ? MissionStatus::New : MissionStatus::None);
    btnCtrl->SetLabel(area->TowerLayerMasterID());
    btnCtrl->SetEnable(!locked);
}

void MenuTowerMain::AreaItem::ShowStatus(MissionStatus status) const
{
    for (int mark = 0; mark < static_cast<int>(MissionStatus::Num); ++mark)
        ShowPart(StatusMarks[mark], mark == static_cast<int>(status));
}

MenuTowerMain::AreaCtrl::AreaCtrl(Ref<GameObject> page, LabelCallback onArea, LabelCallback onExcItem)
    : BaseCtrl(std::move(page), "List/Scroll View"), callBackOnArea(std::move(onArea)),
      callBackOnExcItem(std::move(onExcItem))
{
    titleGO = topGO->Find("Text_Title");
    blankGO = topGO->Find("Blank");
    textBlank = topGO->Find<TextController>("Blank/Text_Blank");
    blankGO->SetActive(false);
    btnExcItem = topGO->Find<ButtonController>("Button_Exchange");
    textExcItemNum = topGO->Find<TextController>("Button_Exchange/gfx/Text_Value");
    BindPress(btnExcItem, callBackOnExcItem);
}

void MenuTowerMain::AreaCtrl::SetData(const std::shared_ptr<UserTowerEventData>& event)
{
    const bool hasAreas = event && !event->DataList().empty();
    titleGO->SetActive(hasAreas);
    blankGO->SetActive(!hasAreas);
    textBlank->SetText(hasAreas ? std::string() : Text(MenuTowerMain::TOWER_BLANK_STR_ID));
    btnExcItem->SetLabel(event ? std::string(event->ItemExchangeGroupMasterID()) : std::string());
    if (hasAreas)
        CreateList(event->GetDataListReverse());
}

void MenuTowerMain::AreaCtrl::CreateList(const RecordList<UserTowerAreaData>& areas)
{
    for (const auto& area : areas) {
        auto item = std::make_unique<AreaItem>(CloneRow(itemList.size()));
        item->SetData(area);
        BindPress(item->Button(), callBackOnArea);
        itemList.push_back(std::move(item));
    }
}

void MenuTowerMain::AreaCtrl::RefreshList(const RecordList<UserTowerAreaData>& areas)
{
    int lastOpen = 0;
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        const bool shown = i < areas.size();
        itemList[i]->TopGO()->SetActive(shown);
        if (!shown)
            continue;
        itemList[i]->SetData(areas[i]);
        if (!areas[i]->IsLock())
            lastOpen = static_cast<int>(i);
    }
    Util::SetScrollPosition(std::max(0, lastOpen - 1), scrollRect);
}

void MenuTowerMain::AreaCtrl::SetTowerMedalNum(int num)
{
    textExcItemNum->SetText(std::to_string(num));
}

void MenuTowerMain::AreaCtrl::Dispose()
{
    for (const auto& item : itemList)
        item->Dispose();
    itemList.clear();
}

} // namespace VQX::Menu
