/*
 * Fills the floor page for one area: its counters, a list of floor rows, the climber beside them
 * and the buttons that switch areas. One fill runs in a fixed order, because the climber has to
 * leave the list before the rows are rebuilt, its position needs the area just stored, and the
 * selected area button can only be marked once all buttons have their areas. Rows are pooled: the
 * list grows to the longest area shown and hides what a shorter one leaves over. Each row draws
 * its parts from one floor record, and several of those parts are optional in the prefab.
 */
#include "game/menus/tower/TowerFloorCtrl.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/layout/LineLayout.h"
#include "game/core/util/ScrollUtil.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/tower/UserTowerSack.h"
#include "game/menus/tower/TowerProgressChara.h"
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

// The class backgrounds run from type 0, a floor without a class of its own, to the last class type.
constexpr int ClasslessType = 0;
// Each locked row type lies this far after its open counterpart, so the types and their animation
// names must keep that spacing.
constexpr int LockedTypeOffset = 3;
// The stairs turn left and right by turns, floor by floor.
constexpr int StairsTurns = 2;

} // namespace

// --- One floor ---

MenuTowerMain::FloorItem::FloorItem(Ref<GameObject> row) : BaseListItem(std::move(row))
{
    btnCtrl = topGO->GetComponent<ButtonController>();
    btnCtrl->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
    if (const Ref<GameObject> detail = Part("Button_Detail")) {
        btnDetail = detail->GetComponent<ButtonController>();
        btnDetail->SetPushCmnSEType(SoundDefine::ESECommonUI::OpenWindow);
    }
    anim = topGO->Find<Animator>("gfx");
    textTitle = PartOf<TextController>("Txt_ChapterTitle");
    textStorey = PartOf<TextController>("Text_Storey");
    textCost = PartOf<TextController>("Cost/Text_Cost");
    lockGO = Part("Img_Lock");
    lockGO->SetActive(false);
    missionSymbolGO = Part("Image_MissionSymbol");
    missionSymbolGO->SetActive(true);
    // The names count from 000, and the object kept is the inner symbol; its parent is the mark's
    // background, which ShowMissions switches separately.
    for (int i = 0; i < MissionMarkNum; ++i)
        missionSymbolList[i] = missionSymbolGO->Find(fmt::format("Image_MissionSymbolBG_{:03}/Image_MissionSymbol", i));
    noBattleGO = Part("Image_BattleNoneBG");
    noBattleGO->SetActive(false);
    imgStairs = Part("Image_Floor/Image_004");
    imgBoss = Part("Img_Boss_Icon");
    if (const Ref<GameObject> group = Part("Class")) {
        classGO = group->Find("ClassBase");
        imgClassBG = group->Find<ImageAssetController>("Img_Class_Bg");
        textClass = classGO->Find<TextController>("TextClass");
        classEmptyGO = group->Find("Img_NoClass");
        classEmptyGO->SetActive(false);
    }
    if ((typeGO = Part("Type")))
        textType = typeGO->Find<TextController>("Txt_TypeName");
    if ((enemyAttriGO = Part("EnemyType"))) {
        if (const Ref<GameObject> icons = enemyAttriGO->Find("Zokusei"))
            attributeCtrl = std::make_unique<AttributeCtrl>(icons);
    }
    ShowStatus(true, false, false, false);
}

// Colours other than the two boss colours count as normal. The lock then shifts the type by three,
// so a locked boss floor still has a look of its own.
MenuTowerMain::FloorItem::FloorItemType MenuTowerMain::FloorItem::TypeOf(const UserTowerFloorData& floor)
{
    const int color = floor.FloorColorIdx();
    const int type = color == MBossColor   ? static_cast<int>(FloorItemType::MBoss)
                     : color == LBossColor ? static_cast<int>(FloorItemType::LBoss)
                                           : static_cast<int>(FloorItemType::Normal);
    return static_cast<FloorItemType>(floor.IsOnlyShow() ? type + LockedTypeOffset : type);
}

void MenuTowerMain::FloorItem::SetData(const std::shared_ptr<UserTowerFloorData>& floor, bool isLastFloor)
{
    // Stored before the null check, so a null floor clears the record but leaves the row's visible
    // parts as they were.
    floorData = floor;
    if (!floor)
        return;
    const bool onlyShow = floor->IsOnlyShow();
    // An empty battle stage id marks a floor without a battle; it turns on the no-battle sign and
    // suppresses the mission marks. The quest detail is dereferenced here, so a floor must have
    // one.
    const bool withoutBattle = floor->QuestDetailData()->BattleStageMasterID().empty();
    anim->Play(floorItemTypeAnimHash[static_cast<int>(TypeOf(*floor))], 0, 0);
    lockGO->SetActive(onlyShow);
    textStorey->SetText(fmt::format("{}F", floor->FloorStorey()));
    textTitle->SetText(floor->TowerFloorDetailName());
    if (rewardItem)
        rewardItem->SetData(floor->QuestDetailData()->ClearRewardData(), floor->IsClear());
    textCost->SetText(std::to_string(floor->TrainingPoint()));
    ShowClass(*floor);
    ShowType(*floor);
    ShowEnemies(*floor);
    noBattleGO->SetActive(withoutBattle);
    ShowMissions(*floor, withoutBattle);
    imgStairs->SetActive(!isLastFloor);
    // Floor 1 gives (1 + 1) % 2 = 0 and floor 2 gives 1, so neighbouring floors alternate between
    // the two pictures. The last floor has no stairs to turn.
    if (const auto stairs = imgStairs->GetComponent<ImageAssetController>(); stairs && !isLastFloor)
        stairs->SetImage((floor->FloorStorey() + 1) % StairsTurns);
    ShowStatus(onlyShow, floor->IsMissionComplete(), floor->IsClear(), floor->IsNew());
    btnCtrl->SetLabel(floor->TowerFloorMasterID());
    // Unlike a locked area, a floor that is only shown keeps its button enabled, so the press
    // handler has to deal with such floors.
    btnCtrl->SetEnable(true);
    if (btnDetail) {
        btnDetail->SetLabel(floor->TowerFloorMasterID());
        btnDetail->GetGameObject()->SetActive(false);
    }
}

// The class chip shows the background of its class type, a type without one the classless background; a floor
// without a class shows its empty mark.
void MenuTowerMain::FloorItem::ShowClass(const UserTowerFloorData& floor) const
{
    if (!classGO)
        return;
    const bool hasClass = !floor.TowerFloorClassName().empty();
    classGO->SetActive(hasClass);
    textClass->SetText(floor.TowerFloorClassName());
    classEmptyGO->SetActive(!hasClass);
    if (!imgClassBG)
        return;
    const int type = hasClass ? floor.TowerFloorClassType() : ClasslessType;
    // The type is checked against the number of pictures present: with 4 pictures, types 0 to 3
    // are used directly, while 4 or -1 falls back to 0.
    imgClassBG->SetImage(type >= ClasslessType && type < imgClassBG->GetImageAssetNum() ? type : ClasslessType);
}

void MenuTowerMain::FloorItem::ShowType(const UserTowerFloorData& floor) const
{
    if (!typeGO)
        return;
    typeGO->SetActive(!floor.TowerFloorTypeName().empty());
    ExtTextController::SetText_Safe(textType, floor.TowerFloorTypeName());
}

// The enemies' attributes; the group shows only when one of them does.
void MenuTowerMain::FloorItem::ShowEnemies(const UserTowerFloorData& floor) const
{
    if (!enemyAttriGO)
        return;
    if (attributeCtrl)
        attributeCtrl->SetData(floor.QuestDetailData());
    // The icons must be filled first, since the count reads their active flags. It works while
    // this group is still hidden because those flags are the icons' own.
    enemyAttriGO->SetActive(attributeCtrl && attributeCtrl->AttributeNum() > 0);
}

// One mark for each mission of a battle floor, lit once it is complete.
void MenuTowerMain::FloorItem::ShowMissions(const UserTowerFloorData& floor, bool withoutBattle) const
{
    missionSymbolGO->SetActive(!withoutBattle && floor.MissionNum() > 0);
    // The marks are set even when their group is hidden, and those without a mission are switched
    // off, so a reused row keeps none from its former floor. With two missions, the first
    // complete, marks 0 and 1 show and only mark 0 is lit.
    for (int i = 0; i < MissionMarkNum; ++i) {
        const auto mission = floor.GetMissionData(i);
        missionSymbolList[i]->Parent()->SetActive(mission != nullptr);
        missionSymbolList[i]->SetActive(mission && mission->IsComplete());
    }
}

void MenuTowerMain::FloorItem::Dispose()
{
    // The icons are this row's own addition, so they are released here before the base class ends
    // the shared parts.
    if (attributeCtrl)
        attributeCtrl->Dispose();
    BaseListItem::Dispose();
}

// --- One area button ---

MenuTowerMain::MiniAreaItem::MiniAreaItem(Ref<GameObject> slot)
    : topGO(std::move(slot)), btnCtrl(topGO->Find<ButtonController>("anim_Button")),
      btnAnim(topGO->Find<Animator>("anim_Button/gfx"))
{}

void MenuTowerMain::MiniAreaItem::SetData(const std::shared_ptr<UserTowerAreaData>& area)
{
    // Must be set before SetType, which ignores a slot without an area. A null area clears the
    // slot and hides it, and SelectMiniArea then passes over it.
    areaData = area;
    topGO->SetActive(area != nullptr);
    if (!area)
        return;
    btnCtrl->SetLabel(area->TowerLayerMasterID());
    btnCtrl->SetText(area->TowerLayerName());
    // Each fill resets an open area to Normal, so a selection does not survive it and has to be
    // made again.
    SetType(area->IsLock() ? MiniAreaType::Lock : MiniAreaType::Normal);
    btnCtrl->SetEnable(!area->IsLock());
}

void MenuTowerMain::MiniAreaItem::SetType(MiniAreaType type)
{
    if (!areaData)
        return;
    areaType = type;
    btnAnim->Play(miniAreaTypeAnimHash[static_cast<int>(type)], 0, 0);
}

// --- The floor page ---

MenuTowerMain::FloorCtrl::FloorCtrl(Ref<GameObject> page, LabelCallback onFloor, LabelCallback onDetail,
                                    LabelCallback onMiniArea, LabelCallback onRule)
    : BaseCtrl(std::move(page), "FloorList/Scroll View", std::move(onRule)), callBackOnFloor(std::move(onFloor)),
      callBackOnDetail(std::move(onDetail)), callBackOnMiniArea(std::move(onMiniArea))
{
    const Ref<GameObject> list = topGO->Find("FloorList");
    textArea = list->Find<TextController>("Img_Symbol/TextArea");
    textTitle = list->Find<TextController>("Img_Header/Text");
    textComplete = list->Find<TextController>("Img_Point_Bg/Text_Complete");
    textClearVal = list->Find<RectTransformGroup>("Img_Point_Bg/ValueObj_Complete");
    textTraining = list->Find<TextController>("Img_Point_Bg/Text_Training");
    textTrainingVal = list->Find<RectTransformGroup>("Img_Point_Bg/ValueObj_Training");
    // This path holds only until the first fill, which moves the object into the content; later
    // code must use the stored reference.
    progCharaGO = list->Find("Scroll View/Viewport/ProgChara");
    progChara = progCharaGO->Find("ImgChara")->GetOrAddComponent<ProgressChara>();
    for (int slot = 0; slot < MiniAreaNum; ++slot) {
        // Slots count from 0 but the button names from 001, so slot 0 is "Button_001".
        miniAreaList[slot] =
            std::make_unique<MiniAreaItem>(topGO->Find(fmt::format("Button_Floor/Button_{:03}", slot + 1)));
        BindPress(miniAreaList[slot]->Button(), callBackOnMiniArea);
    }
}

void MenuTowerMain::FloorCtrl::SetMiniChara(std::string characterId, const ResourceUtil::ResourceLoader& loader,
                                            float rowHeight)
{
    progChara->SetData(std::move(characterId), loader, rowHeight);
}

float MenuTowerMain::FloorCtrl::GetItemHeight() const
{
    // The distance from one row to the next, taken from the template row: a height of 120 with a
    // spacing of 8 gives 128. Without a vertical layout the spacing counts as 0.
    const auto rows = scrollRoot->GetComponent<VerticalLayout>();
    return scrollBase->GetComponent<RectTransform>()->GetRect().height + (rows ? rows->Spacing() : 0);
}

void MenuTowerMain::FloorCtrl::SetData(const std::shared_ptr<UserTowerAreaData>& area, const UserTowerEventData& event,
                                       const std::shared_ptr<UserTowerFloorData>& progress,
                                       const std::shared_ptr<UserTowerFloorData>& focus)
{
    // A null area leaves the whole page as it was, including the stored area.
    if (!area)
        return;
    areaData = area;
    SetRule(event);
    textArea->SetText(area->TowerLayerName());
    textTitle->SetText(GameManager::GetResidentText(MenuTowerMain::TOWER_FLOOR_LIST_TITLE_ID));
    SetCounters(*area, event);
    // Has to come before the rows are touched; SetListData puts the climber back once they stand
    // in order.
    RestoreListChara();
    SetListData(area->DataList(), focus, event);
    SetProgCharaPos(progress);
    SetMiniAreas(event.DataList());
    // Comes after SetMiniAreas, which has just reset the open buttons to Normal.
    SelectMiniArea(area->TowerLayerMasterID());
}

// The area's completed floors, and the training points left, red once none are.
void MenuTowerMain::FloorCtrl::SetCounters(const UserTowerAreaData& area, const UserTowerEventData& event) const
{
    textComplete->SetText(GameManager::GetResidentText(MenuTowerMain::TOWER_COMPLETE_NUM_STR_ID));
    textClearVal->SetText("leftValue", std::to_string(area.GetCompleteNum()));
    textClearVal->SetText("rightValue", std::to_string(area.GetCompleteNumMax()));
    textTraining->SetText(GameManager::GetResidentText(MenuTowerMain::TOWER_HAS_TRAINING_PT_STR_ID));
    const int points = event.UserTrainingPoint();
    textTrainingVal->SetText("leftValue", std::to_string(points));
    textTrainingVal->SetText("rightValue", std::to_string(event.TowerEventMaxTrainingPoint()));
    textTrainingVal->SetTextColor("leftValue",
                                  points == 0 ? UIDefine::SHORTAGE_FONT_COLOR : UIDefine::DEFAULT_FONT_COLOR);
}

// The rows stand top floor first: each filled row becomes the content's first child.
void MenuTowerMain::FloorCtrl::SetListData(const RecordList<UserTowerFloorData>& floors,
                                           const std::shared_ptr<UserTowerFloorData>& focus,
                                           const UserTowerEventData& event)
{
    CreateList(floors.size());
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        FloorItem& item = *itemList[i];
        // Rows are never removed: going from an area of 10 floors to one of 8 leaves two rows
        // hidden for later use.
        const bool shown = i < floors.size();
        item.TopGO()->SetActive(shown);
        if (!shown) {
            item.Forget();
            continue;
        }
        // The event is asked, not the area, so the top floor of a lower area can still show
        // stairs.
        item.SetData(floors[i], event.IsLastFloorData(floors[i]->TowerFloorMasterID()));
        // The floors arrive lowest first, so putting each in front reverses them: 1, 2, 3 end up
        // as 3, 2, 1 from the top.
        item.TopGO()->SetAsFirstSibling();
    }
    CharaInList();
    ScrollTo(floors, focus);
}

// Only missing rows are made, and their presses are bound once, at creation; later fills merely
// change the labels.
void MenuTowerMain::FloorCtrl::CreateList(std::size_t count)
{
    while (itemList.size() < count) {
        auto item = std::make_unique<FloorItem>(CloneRow(itemList.size()));
        ScrollsReward(*item);
        BindPress(item->Button(), callBackOnFloor);
        if (item->DetailButton())
            BindPress(item->DetailButton(), callBackOnDetail);
        itemList.push_back(std::move(item));
    }
}

// The focus floor, or else the last floor that can be climbed, with the row above it in the middle.
void MenuTowerMain::FloorCtrl::ScrollTo(const RecordList<UserTowerFloorData>& floors,
                                        const std::shared_ptr<UserTowerFloorData>& focus) const
{
    const int count = static_cast<int>(floors.size());
    int target = 0;
    for (int i = 0; i < count; ++i) {
        // A focus that is not among these floors leaves the target at 0, the lowest floor, because
        // the fallback below applies only without a focus.
        if (focus && floors[i]->TowerFloorMasterID() == focus->TowerFloorMasterID()) {
            target = i;
            break;
        }
        if (!focus && !floors[i]->IsOnlyShow())
            target = i;
    }
    // The target index counts from the bottom and the rows from the top, so floor index 4 of 10
    // stands in row 5 and the row above it is 4. For the top floor the result would be -1, hence
    // the clamp. The count covers the shown floors, not the pooled rows, some of which may be
    // hidden.
    Util::SetScrollPosition(std::max(0, count - target - 2), scrollRect, count);
}

void MenuTowerMain::FloorCtrl::SetProgCharaPos(const std::shared_ptr<UserTowerFloorData>& floor)
{
    // Looks the floor up in the stored area, so that area must be set first; without one the index
    // is -1.
    progChara->SetPosIndex(areaData ? areaData->GetFloorDataIndex(floor) : -1);
}

// The last area always takes the top slot; with fewer than six areas the slots between stay off.
void MenuTowerMain::FloorCtrl::SetMiniAreas(const RecordList<UserTowerAreaData>& areas)
{
    const int count = static_cast<int>(areas.size());
    // With three areas and six slots, areas 0 and 1 take slots 0 and 1, and area 2 takes slot 5.
    // The passes for 3, 4 and 5 then clear slots 2, 3 and 4, one below their own index, so the top
    // slot just filled is not wiped.
    for (int i = 0; i < MiniAreaNum; ++i) {
        if (i < count)
            miniAreaList[i == count - 1 ? MiniAreaNum - 1 : i]->SetData(areas[i]);
        else if (i > 0)
            miniAreaList[i - 1]->SetData(nullptr);
    }
}

void MenuTowerMain::FloorCtrl::SelectMiniArea(const std::string& layerId)
{
    for (const auto& item : miniAreaList) {
        // Locked areas are skipped so that they keep their lock look; each open one is set either
        // way, which also takes the mark off the former selection.
        if (item->AreaData() && !item->AreaData()->IsLock())
            item->SetType(item->AreaData()->TowerLayerMasterID() == layerId ? MiniAreaItem::MiniAreaType::Select
                                                                            : MiniAreaItem::MiniAreaType::Normal);
    }
}

// While the rows are rebuilt the climber stands beside the content; afterwards it is the content's last child, over
// the rows and out of their layout.
void MenuTowerMain::FloorCtrl::RestoreListChara()
{
    progCharaGO->SetParent(scrollRoot->Parent());
}

void MenuTowerMain::FloorCtrl::CharaInList()
{
    progCharaGO->SetParent(scrollRoot);
    // The place among the children counts within the parent, so the climber has to join the
    // content first.
    progCharaGO->SetAsLastSibling();
}

void MenuTowerMain::FloorCtrl::Dispose()
{
    DisposeRows(itemList);
    if (progChara)
        progChara->Dispose();
}

} // namespace VQX::Menu
