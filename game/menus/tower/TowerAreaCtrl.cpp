/*
 * Fills the area page from an event record and keeps its row buttons tied to area ids. The
 * constructor looks up the widgets, a first fill creates one row for each area, and later
 * refreshes write new data into those same rows. Three cases run through the fill: an event with
 * areas, an event whose areas are gone but whose exchange remains, and no event at all. The
 * exchange button is optional on the page, so whatever touches it checks for it first. Disposal
 * ends the rows and unloads the medal icon.
 */
#include "game/menus/tower/TowerAreaCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "game/core/util/ScrollUtil.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/items/UIRewardItem.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

namespace {

constexpr const char* PeriodFormat = "MM/dd H:mm";
constexpr const char* MedalIconPrefix = "ICN_04_";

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
    textTitle = PartOf<TextController>("Txt_ChapterTitle");
    textSymbol = PartOf<TextController>("Img_Symbol/TextArea");
    textMissionClearTitle = PartOf<TextController>("Img_MissionClearBG/Text_MissionClearTitle");
    textMissionClearNum = PartOf<RectTransformGroup>("Img_MissionClearBG/ValueObj_WithImage");
    lockGO = Part("Asset_Lock");
    lockGO->SetActive(false);
    textLock = lockGO->Find<TextController>("Text");
    // Starting out as locked keeps the marks off until the row receives its area.
    ShowStatus(true, false, false, false);
}

// A locked area shows its condition and no marks, and takes no press.
void MenuTowerMain::AreaItem::SetData(const std::shared_ptr<UserTowerAreaData>& area)
{
    const bool locked = area->IsLock();
    textSymbol->SetText(area->TowerLayerName());
    textTitle->SetText(area->TowerLayerSubTitle());
    textMissionClearTitle->SetText(Text(MenuTowerMain::TOWER_COMPLETE_NUM_STR_ID));
    textMissionClearNum->SetText("leftValue", std::to_string(area->GetCompleteNum()));
    textMissionClearNum->SetText("rightValue", std::to_string(area->GetCompleteNumMax()));
    // The reward's flag compares the two counts shown above it, not IsComplete(): 9 of 10 passes
    // false, 10 of 10 passes true, and so does 0 of 0.
    if (rewardItem)
        rewardItem->SetData(area->RewardData(), area->GetCompleteNum() == area->GetCompleteNumMax());
    textLock->SetText(area->ConditionMessage());
    // The enum value indexes the state names, so both must keep the same order: a locked area
    // takes index 1, "Area_List_Lock".
    anim->Play(areaItemTypeAnimHash[static_cast<int>(locked ? AreaItemType::NormalLock : AreaItemType::Normal)], 0, 0);
    ShowStatus(locked, area->IsComplete(), area->IsClear(), area->IsNew());
    // The label is rewritten on each fill, so a row that receives another area carries the new id
    // without its press being bound again.
    btnCtrl->SetLabel(area->TowerLayerMasterID());
    btnCtrl->SetEnable(!locked);
}

MenuTowerMain::AreaCtrl::AreaCtrl(Ref<GameObject> page, LabelCallback onArea, LabelCallback onExcItem,
                                  LabelCallback onRule)
    : BaseCtrl(std::move(page), "AreaList/Scroll View", std::move(onRule)), callBackOnArea(std::move(onArea)),
      callBackOnExcItem(std::move(onExcItem))
{
    // The callback parameters have been moved from by now, so the body has to use the members, as
    // the exchange binding below does.
    titleGO = topGO->Find("AreaList/Title");
    textTitle = titleGO->Find<TextController>("TextTitle");
    textTimePeriod = topGO->Find<TextController>("EventTime/Text");
    blankBgGO = topGO->Find("AreaList/Img_Blank");
    textBlank = topGO->Find<TextController>("AreaList/Text_Blank");
    textBlank->SetActive(false);
    if (const Ref<GameObject> exchange = topGO->Find("BtnExcItem")) {
        btnExcItem = exchange->GetComponent<ButtonController>();
        textExcItemStr = exchange->Find<TextController>("gfx/text01");
        textExcItemNum = exchange->Find<TextController>("gfx/text00");
        imgExcItemIcon = exchange->Find<ImageAssetController>("gfx/Image02");
        BindPress(btnExcItem, callBackOnExcItem);
    }
}

// A reply without any event shows the blank note alone: no period, no rule page and no exchange.
void MenuTowerMain::AreaCtrl::SetData(const std::shared_ptr<UserTowerEventData>& event)
{
    // A null event counts as having no areas, and the short circuit keeps DataList() from being
    // called on it. The rule page and the exchange depend on the event alone, so they stay
    // available after its areas are gone.
    const bool hasAreas = event && !event->DataList().empty();
    textTitle->SetText(Text(MenuTowerMain::TOWER_AREA_LIST_TITLE_ID));
    titleGO->SetActive(hasAreas);
    textBlank->SetActive(!hasAreas);
    if (blankBgGO)
        blankBgGO->SetActive(!hasAreas);
    if (!hasAreas)
        textBlank->SetText(Text(MenuTowerMain::TOWER_BLANK_STR_ID));
    btnRule->SetActive(event != nullptr);
    if (btnExcItem)
        btnExcItem->SetActive(event != nullptr);
    // Everything below dereferences the event, so this case must leave here, with the period text
    // emptied.
    if (!event) {
        textTimePeriod->SetText({});
        return;
    }
    SetRule(*event);
    SetExchange(*event);
    SetPeriod(*event, hasAreas);
    if (hasAreas)
        CreateList(event->GetDataListReverse());
}

// The medal's icon shows only when the event names its medal.
void MenuTowerMain::AreaCtrl::SetExchange(const UserTowerEventData& event) const
{
    if (!btnExcItem)
        return;
    btnExcItem->SetLabel(event.ItemExchangeGroupMasterID());
    textExcItemStr->SetText(Text(MenuTowerMain::TOWER_TO_EXCHANGE_STR_ID));
    const std::string& medal = event.ExchangeItemMasterID();
    imgExcItemIcon->SetActive(!medal.empty());
    if (medal.empty())
        return;
    // The same name serves as image name and as source of the bundle name: a medal id of "12"
    // would give "ICN_04_12".
    const std::string image = MedalIconPrefix + medal;
    imgExcItemIcon->LoadImage(UIDefine::CreateItemIconBundleName(image), image);
}

// The event's own period while it has areas; once they are gone, the period of its exchange.
void MenuTowerMain::AreaCtrl::SetPeriod(const UserTowerEventData& event, bool hasAreas) const
{
    const DateTime start = hasAreas ? event.TowerEventStartDate() : event.ItemExchangeStartDate();
    const DateTime end = hasAreas ? event.TowerEventEndDate() : event.ItemExchangeEndDate();
    const std::string period =
        Text(hasAreas ? MenuTowerMain::TOWER_EVENT_PERIOD_ID : MenuTowerMain::TOWER_EXCHANGE_PERIOD_ID);
    // The start replaces "$1" first, then the end replaces "$2" in that result, so the text bank
    // decides where the dates stand. A text without the marks stays as it is.
    textTimePeriod->SetText(Strings::Replace(Strings::Replace(period, "$1", start.ToString(PeriodFormat)), "$2",
                                             end.ToString(PeriodFormat)));
}

// Rows are appended and none are removed, so this suits a single fill; new data for existing rows
// goes through RefreshList.
void MenuTowerMain::AreaCtrl::CreateList(const RecordList<UserTowerAreaData>& areas)
{
    for (const auto& area : areas) {
        auto item = std::make_unique<AreaItem>(CloneRow(itemList.size()));
        ScrollsReward(*item);
        item->SetData(area);
        BindPress(item->Button(), callBackOnArea);
        itemList.push_back(std::move(item));
    }
}

// No rows are created here: rows beyond the new areas are hidden, and areas beyond the existing
// rows are not shown.
void MenuTowerMain::AreaCtrl::RefreshList(const RecordList<UserTowerAreaData>& areas)
{
    // Ends as the highest index that is not locked. With rows 2, 3 and 4 open it becomes 4 and the
    // list scrolls to 3; with none open, or only row 0, the clamp below gives 0.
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
    // The text is only looked up where the page has the exchange button.
    if (textExcItemNum)
        textExcItemNum->SetText(std::to_string(num));
}

void MenuTowerMain::AreaCtrl::Dispose()
{
    DisposeRows(itemList);
    if (imgExcItemIcon)
        imgExcItemIcon->UnLoadImage();
}

} // namespace VQX::Menu
