/*
 * Fills the three kinds of list row from a nest-invasion record. A row's constructor finds its
 * child widgets once and, where needed, writes captions that do not depend on the record. SetData
 * then stores the record, activates the row and writes its texts, marks and button states, so the
 * same row can later take another record; Clear hides it and lets the record go. The base holds
 * what the kinds share, and its stored record is what marks a row as taken. Apart from the mode
 * text, child widgets are used without a check, so the row's object must contain them.
 */
#include "game/menus/nest/NestInvasionListRows.h"

#include "game/core/define/Times.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/data/records/nest/UserNestInvasionSack.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using GameDefine::ENestInvasionMode;
using GameDefine::ENestInvasionStatus;

// Prefix of the child paths, relative to the row's top object: At("Dark") gives
// "gfx/Image_Quest_Widget/Dark". The main button is not under it but sits on the top object
// itself.
constexpr const char* WidgetPath = "gfx/Image_Quest_Widget/";
constexpr const char* NoName = "-";

std::string At(const char* part)
{
    return std::string(WidgetPath) + part;
}

// Both buttons carry the same index as text, so a record at index 3 labels them "3". The text is a
// copy made now: if the record's index changes, the row needs SetData again.
void Label(const UIMenuNestInvasionListItemBase& row, const UserNestInvasionData& record)
{
    const std::string index = std::to_string(record.LocalIndex());
    row.button->SetLabel(index);
    row.detailButton->SetLabel(index);
}

} // namespace

// The row argument is moved into topGO, which is declared first and so is ready for the lookups
// after it. Derived constructors must likewise search through topGO, because their own argument is
// empty by then.
UIMenuNestInvasionListItemBase::UIMenuNestInvasionListItemBase(Ref<GameObject> row)
    : topGO(std::move(row)), button(topGO->GetComponent<ButtonController>()),
      detailButton(topGO->Find<ButtonController>(At("Button_Detail"))),
      textTitle(topGO->Find<TextController>(At("Text_QuestTitle"))), newIconGO(topGO->Find(At("Anim_NEWIcon"))),
      rankingGO(topGO->Find(At("Asset_Ranking"))), textMode(topGO->Find<TextController>(At("Asset_Multi/Text00")))
{}

void UIMenuNestInvasionListItemBase::Clear()
{
    topGO->SetActive(false);
    // A null record is what IsFree tests, so this makes the row available again and gives up its
    // share of the record.
    data = nullptr;
}

void UIMenuNestInvasionListItemBase::ShowRankingAndMode(const UserNestInvasionData& record) const
{
    rankingGO->SetActive(record.Mode() == ENestInvasionMode::Multi_Ranking);
    newIconGO->SetActive(false);
    // Every mode but Single reads as multi, so a Multi_Ranking record shows the ranking mark and
    // the multi label together.
    if (textMode)
        textMode->SetText(MenuText(record.Mode() == ENestInvasionMode::Single ? "NEST_INV_MODE_TYPE_LABEL_SINGLE"
                                                                              : "NEST_INV_MODE_TYPE_LABEL_MULTI"));
}

std::string UIMenuNestInvasionListItemBase::DiscovererName(const UserNestInvasionData& record)
{
    const auto host = record.GetHostUserData();
    // The conditional yields a temporary, and binding it to this const reference keeps it alive to
    // the end of the function. Host, profile and mixed data may each be missing, and any gap ends
    // in "-".
    const auto& profile = host ? host->ProfileData() : nullptr;
    return profile && profile->PlayerMixiedData() ? std::string(profile->PlayerMixiedData()->UserName()) : NoName;
}

// Quest rows

UIMenuNestInvasionQuestListItem::UIMenuNestInvasionQuestListItem(Ref<GameObject> row)
    : UIMenuNestInvasionListItemBase(std::move(row)), itemGO(topGO->Find(At("Asset_Item"))),
      textNeed(topGO->Find<TextController>(At("Asset_Item/ValueObj_WithImage/leftValue"))),
      textHeld(topGO->Find<TextController>(At("Asset_Item/ValueObj_WithImage/rightValue"))),
      itemIcon(topGO->Find<ImageAssetController>(At("Asset_Item/Icon"))), darkGO(topGO->Find(At("Dark")))
{
    topGO->Find<TextController>(At("Asset_Item/Text00"))->SetText(MenuText("NEST_INV_QUEST_LIST_ITEM_USE_LABEL"));
}

void UIMenuNestInvasionQuestListItem::SetData(std::shared_ptr<UserNestInvasionData> record)
{
    // The argument is empty after the move, so everything below reads the stored record.
    data = std::move(record);
    topGO->SetActive(true);
    const auto item = GameManager::GetMasterData_Item(data->NeedItemMasterID());
    // When the needed item has no master record, the whole item block is hidden and its old texts
    // and icon are left untouched, since nobody sees them.
    itemGO->SetActive(item != nullptr);
    if (item) {
        const int held = GameManager::GetUserData().GetItemHaveNum_ByMasterID(data->NeedItemMasterID());
        textNeed->SetText(std::to_string(data->NeedItemNum()));
        textHeld->SetText(std::to_string(held));
        // Only a real shortage gets the negative colour: with 3 needed, 2 held is marked, while
        // exactly 3 held keeps the default colour.
        textHeld->SetTextColor(held < data->NeedItemNum() ? UIDefine::NX_NEGATIVE_COUNT_FONT_COLOR
                                                          : UIDefine::DEFAULT_FONT_COLOR);
        itemIcon->LoadImage(UIDefine::CreateItemIconBundleName(item->IconPictureMasterID()),
                            item->IconPictureMasterID());
    }
    textTitle->SetText(data->NestInvasionQuestName());
    ShowRankingAndMode(*data);
    Label(*this, *data);
    // The record alone decides whether the row can be used; the item count above affects only the
    // colour. Button and dark cover are set from one value, so they always oppose each other.
    const bool canStart = data->IsPossibleReceive();
    button->SetEnable(canStart);
    darkGO->SetActive(!canStart);
}

// Boss rows

UIMenuNestInvasionBossListItem::UIMenuNestInvasionBossListItem(Ref<GameObject> row)
    : UIMenuNestInvasionListItemBase(std::move(row)),
      textDiscoverer(topGO->Find<TextController>(At("Text_Discoverer"))),
      textTime(topGO->Find<TextController>(At("Image_Time/Text_Time"))),
      textMembers(topGO->Find<TextController>(At("Asset_Member/Text_Label/Text_Num"))),
      lifeGauge(topGO->Find<GaugeController>(At("Gauge_Hp")))
{}

void UIMenuNestInvasionBossListItem::SetData(std::shared_ptr<UserNestInvasionData> record)
{
    data = std::move(record);
    topGO->SetActive(true);
    textTitle->SetText(data->NestInvasionQuestName());
    textDiscoverer->SetText(DiscovererName(*data));
    textMembers->SetText(std::to_string(data->UserNum()));
    // Must follow the storing of the record, because UpdateTime reads it from the row and does
    // nothing without one.
    UpdateTime();
    ShowRankingAndMode(*data);
    lifeGauge->SetRatio(data->BossTotalLifeRatio());
    Label(*this, *data);
    button->SetEnable(data->IsPossibleReceive());
}

// The remaining time is asked of the record anew on each call. A cleared row is passed over, so
// the call needs no IsFree check first.
void UIMenuNestInvasionBossListItem::UpdateTime() const
{
    if (data)
        textTime->SetText(GameDefine::CreateRemainingTimeStr_FromTimeSpan(data->PeriodSpan()));
}

// Report rows

UIMenuNestInvasionReportListItem::UIMenuNestInvasionReportListItem(Ref<GameObject> row)
    : UIMenuNestInvasionListItemBase(std::move(row)),
      textDiscoverer(topGO->Find<TextController>(At("Text_Discoverer"))),
      textMembers(topGO->Find<TextController>(At("Asset_Member/Text_Num"))), darkGO(topGO->Find(At("Dark")))
{
    // These captions are the same for every record, so they are written once here and SetData
    // leaves them alone.
    topGO->Find<TextController>(At("Text_LabelDiscoverer"))->SetText(MenuText("NEST_INV_DISCOVER_LABEL"));
    topGO->Find<TextController>(At("Asset_Member/Text_Label"))->SetText(MenuText("NEST_INV_MEMBER_LABEL"));
    topGO->Find<TextController>(At("Asset_Ranking/Text00"))->SetText(MenuText("NEST_INV_RANKING_LABEL"));
}

void UIMenuNestInvasionReportListItem::SetData(std::shared_ptr<UserNestInvasionData> record)
{
    data = std::move(record);
    topGO->SetActive(true);
    textTitle->SetText(data->NestInvasionQuestName());
    textDiscoverer->SetText(DiscovererName(*data));
    textMembers->SetText(std::to_string(data->UserNum()));
    ShowRankingAndMode(*data);
    Label(*this, *data);
    // Three cases follow from the status: ReceiveReward enables both buttons,
    // WaitRankingAggregation disables them and darkens the row, and any other status disables them
    // without darkening. Unlike the other rows, this one also switches the detail button.
    const bool isReady = data->Status() == ENestInvasionStatus::ReceiveReward;
    button->SetEnable(isReady);
    detailButton->SetEnable(isReady);
    darkGO->SetActive(data->Status() == ENestInvasionStatus::WaitRankingAggregation);
}

} // namespace VQX::Menu
