/*
 * Fills one row of an event's quest list and acts on its taps. Init finds the widgets once, and
 * setData then rewrites the row from a quest record, so the same row can be filled again with
 * another quest. Filling goes from general to particular: every part is switched on, then later
 * steps switch off what does not apply, with the item check last because it can overrule the rest.
 * A tap leads to stamina recovery, friend selection or a direct report to the server. Those routes
 * turn page input off first, and each later step either turns it on again or leaves the page.
 */
#include "game/menus/events/questEventScrollParts.h"

#include "engine/canvas/Image.h"
#include "game/battle/calls/ReportCalls.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Boost.h"
#include "game/data/master/tables/Item.h"
#include "game/data/player/UserData.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/data/records/quest/UserQuestDetailData.h"
#include "game/data/records/quest/UserQuestTemporaryData.h"
#include "game/flows/FlowShortageQuest.h"
#include "game/menus/events/questEvent.h"
#include "game/menus/events/questEventMenuController.h"
#include "game/menus/friends/FriendSelectSettings.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/overlays/Fade.h"
#include "game/ui/scenes/RootSwitches.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"
#include "game/ui/toolkit/text/TextExGroup.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(questEventScrollParts, "VQX.Menu.questEventScrollParts");

namespace {

using GameDefine::EQuestProgressStatus;
using ESECommonUI = SoundDefine::ESECommonUI;

// Every path in Init is looked up below this widget, except the row's own button, which sits on
// the row object itself.
constexpr const char* WidgetPath = "gfx/Img_Chapter_Widget";
constexpr const char* NoCondition = "No Data";
// The values of data.status that SetStatusMarks tells apart.
constexpr int StatusNew = 0;
constexpr int StatusPlayed = 1000;
constexpr int StatusCleared = 2000;
constexpr float PartFadeTime = 0.3f;

// The order matters: SetTheme uses the value as an index into the background's images, so Normal
// is image 0 and SuddenContinuous image 2.
enum class Background { Normal, SuddenSimple, SuddenContinuous };

UserData& Player()
{
    return GameManager::GetUserData();
}

} // namespace

// The lookups in the body go through top_GO, since the parameter has been moved from by then.
questEventScrollParts::CLimitTimeUI::CLimitTimeUI(Ref<GameObject> top) : top_GO(std::move(top))
{
    msg_Text = top_GO->Find<TextController>("Txt_Time");
    time_Text = top_GO->Find<TextController>("Txt_00");
    msg_Text->SetText(GameManager::GetResidentText("CMN_STR_REMAINING_TITLE"));
}

void questEventScrollParts::CLimitTimeUI::SetActive(bool isActive) const
{
    top_GO->SetActive(isActive);
}

// The text is worked out once per call. Nothing here counts it down, so it changes only when the
// row is filled again.
void questEventScrollParts::CLimitTimeUI::SetTime(DateTime end) const
{
    time_Text->SetText(GameManager::GetRemainingTimeStrByLocalNowTime(end, false));
}

void questEventScrollParts::OnCreate()
{
    Component::OnCreate();
    Init();
}

void questEventScrollParts::Init()
{
    // Both OnCreate and setData come through here, and whichever runs first does the lookups. The
    // flag is set before them, so a second call returns at once.
    if (std::exchange(isInit, true))
        return;
    const Ref<GameObject> widget = GetGameObject()->Find(WidgetPath);
    bg_Image = widget->GetComponent<ImageAssetController>();
    notRelease = widget->Find("Asset_Notrelease");
    notReleaseText = notRelease->Find<TextController>("Text");
    detailBtn = widget->Find<ButtonController>("Button_Detail");
    titleText = widget->Find<TextController>("Txt_ChapterTitle");
    nonBattle = widget->Find("Image_BattleNoneBG");
    nonBattleText = nonBattle->Find<TextController>("Text_MissionClearTitle");
    syouhiSutamina = widget->Find<TextController>("Image_StaminaBG/Text_ItemNo");
    rewardImage = widget->Find<Image>("Img_RewardBG");
    icon = widget->Find<UIIconLoader>("Img_RewardBG/ObjectIcons");
    housyuItemNumText = widget->Find<TextController>("Img_RewardBG/Image_RewardNoBG/Text_ItemNum");
    hosyuItemTen = widget->Find<TextController>("Img_RewardBG/Image_RewardNoBG/Image_Dot");
    itemNumObj = widget->Find("Img_RewardBG/Image_RewardNoBG");
    sumi = widget->Find("Img_RewardBG/Image_RewardGet");
    clearObj = widget->Find("Img_Clear");
    compObj = widget->Find("Img_Complete");
    newObj = widget->Find("Anim_NEWIcon");
    lockObj = widget->Find("Image_Lock");
    // The slot names count from zero: i = 0 gives Image_MissionSymbolBG_000 and i = 2 gives
    // Image_MissionSymbolBG_002. The slot is the frame, and hosi is the mark inside it that shows
    // the mission as done.
    for (int i = 0; i < missionNum; ++i) {
        mission[i] = widget->Find(fmt::format("Image_MissionSymbol/Image_MissionSymbolBG_00{}", i));
        hosi[i] = mission[i]->Find("Image_MissionSymbol");
    }
    useItem_GO = widget->Find("Image_StaminaBG2");
    useItem_TextGroup = useItem_GO->Find<TextExGroup>("ValueObj");
    useItemIcon_Image = useItem_GO->Find<ImageAssetController>("Icon");
    suddenLimitTime_UI = CLimitTimeUI(widget->Find("Img_Limit"));
    suddenClearEndIcon_GO = widget->Find("Img_TextInfo");
    symbol_Image = widget->Find<Image>("Img_Symbol");
    // All that a show-only row hides and an ordinary row first switches on. notRelease stays out
    // of the list because it is shown in the opposite case. A new part that belongs to playable
    // quests has to be added here, or it will stay visible on show-only rows.
    hideObjList = {titleText->GetGameObject(),
                   nonBattle,
                   widget->Find("Image_StaminaBG"),
                   detailBtn->GetGameObject(),
                   widget->Find("Image_MissionSymbol"),
                   widget->Find("Img_RewardBG"),
                   clearObj,
                   compObj,
                   newObj,
                   lockObj,
                   useItem_GO,
                   widget->Find("Img_Limit"),
                   suddenClearEndIcon_GO};
    btn = GetGameObject()->GetComponent<ButtonController>();
    themeColorTargetImageList = {symbol_Image, widget->Find<Image>("Img_DotLine"),
                                 widget->Find<Image>("Img_OrnamentText")};
    themeColorTargetTextList = {titleText};
}

// Taps need these two, while filling the row does not. Until they are set, the tap handlers return
// without doing anything.
void questEventScrollParts::SetOwners(Ref<questEventMenuController> controller, Ref<questEvent> page)
{
    qCon = std::move(controller);
    qEv = std::move(page);
}

void questEventScrollParts::setData(const ResponseQuestDetailData& quest, int)
{
    // The row may be filled before OnCreate has run, so the widgets are looked up here if need be.
    Init();
    data = quest;
    // A new object for each fill rather than a reused one: StartQuest passes this pointer on in
    // the party settings, and refilling the row must not change the quest behind it.
    ud = std::make_shared<UserQuestDetailData>();
    ud->SetData(quest);
    // Reads ud, so it has to follow SetData. It comes before the early return so that show-only
    // rows get their colours too.
    SetTheme();
    if (quest.is_only_show) {
        ShowOnlyShow();
        return;
    }
    // Undoes what ShowOnlyShow may have left from an earlier quest in this row. The steps below
    // rely on everything being on, and mostly switch off what this quest lacks.
    notRelease->SetActive(false);
    notReleaseText->SetText({});
    for (const Ref<GameObject>& part : hideObjList)
        part->SetActive(true);

    const auto& sudden = ud->SuddenData();
    suddenLimitTime_UI.SetActive(!sudden.IsEmpty());
    // The end icon is for sudden quests that do not loop; a looping one shows the time left
    // without it.
    suddenClearEndIcon_GO->SetActive(!sudden.IsEmpty() && !sudden.IsLoop());
    if (!sudden.IsEmpty())
        suddenLimitTime_UI.SetTime(sudden.CloseDateTime());

    btn->SetSelect(true);
    btn->SetEnable(true);
    btn->SetPushCmnSEType(ESECommonUI::TapButton);
    // Set on every fill, because a show-only quest in this row would have cleared it.
    btn->SetPushCallback(Bind(this, &questEventScrollParts::_onDetailButton));
    detailBtn->SetActive(quest.without_battle == 0);
    detailBtn->SetPushCmnSEType(ESECommonUI::None);
    detailBtn->SetPushCallback(Bind(this, &questEventScrollParts::OnDetail));

    titleText->SetText(quest.quest_detail_name);
    nonBattle->SetActive(quest.without_battle == 1);
    if (quest.without_battle == 1)
        nonBattleText->SetText("バトルなし");
    syouhiSutamina->SetText(std::to_string(quest.consumption_stamina));
    SetReward();
    SetMissions();
    SetStatusMarks();
    // Has to stay after SetStatusMarks and SetEnable(true): when the item is short it hides the
    // marks and disables the button again. False covers both a quest that needs no item and one
    // whose item suffices, and the lock goes in either case.
    if (!SetUseItem())
        lockObj->SetActive(false);
}

// The red, green and blue go to each target; each keeps its own alpha.
void questEventScrollParts::SetTheme() const
{
    const auto& sudden = ud->SuddenData();
    Background background = Background::Normal;
    Color theme = THEME_COLOR_NORMAL;
    if (!sudden.IsEmpty()) {
        background = sudden.IsContinuous() ? Background::SuddenContinuous : Background::SuddenSimple;
        theme = sudden.IsContinuous() ? THEME_COLOR_SUDDEN_CONTINUOUS : THEME_COLOR_SUDDEN_SIMPLE;
    }
    // With fewer images than backgrounds, the picture is left as it was. With two images, for
    // example, index 2 fails the test and nothing is set.
    if (bg_Image && static_cast<int>(background) < bg_Image->GetImageAssetNum())
        bg_Image->SetImage(static_cast<int>(background));
    // For example, an image at alpha 0.5 under the normal theme becomes 83/255, 82/255, 78/255
    // with alpha still 0.5.
    const auto tinted = [theme](Color color) { return Color{theme.r, theme.g, theme.b, color.a}; };
    for (const Ref<Image>& image : themeColorTargetImageList) {
        if (image)
            image->SetColor(tinted(image->GetColor()));
    }
    for (const Ref<TextController>& text : themeColorTargetTextList)
        text->SetTextColor(tinted(text->TextColor()));
}

void questEventScrollParts::ShowOnlyShow()
{
    for (const Ref<GameObject>& part : hideObjList)
        part->SetActive(false);
    // With an empty callback a tap on the row does nothing; the next ordinary fill puts the
    // handler back.
    btn->SetPushCallback({});
    const std::string& condition = data.quest_open_condition_text;
    notRelease->SetActive(!condition.empty());
    notReleaseText->SetText(condition.empty() ? NoCondition : condition);
}

void questEventScrollParts::SetReward() const
{
    const auto& reward = *data.quest_reward;
    // An amount of zero is how a quest without a reward is told; SetStatusMarks uses the same
    // test.
    const bool hasReward = reward.mail_attachment_num != 0;
    icon->GetGameObject()->SetActive(hasReward);
    itemNumObj->SetActive(hasReward);
    hosyuItemTen->GetGameObject()->SetActive(hasReward);
    if (!hasReward) {
        // Cleared by colour rather than switched off, so the branch below must set the colour
        // again when a later quest does have a reward.
        rewardImage->SetColor(Color::Clear());
        return;
    }
    rewardImage->SetColor(Parts::Gray);
    auto present = std::make_shared<UserPresentData>();
    present->SetData(reward.mail_attachment_type, reward.mail_attachment_content, reward.mail_attachment_option,
                     reward.mail_attachment_num);
    icon->CreateIcon_ByPresentData(present);
    // The icon may come without a button. If it has one, it is made unpushable, as here the icon
    // is only for show.
    if (const Ref<ButtonController> iconButton = icon->Button())
        iconButton->SetPushEnable(false);
    housyuItemNumText->SetText(std::to_string(reward.mail_attachment_num));
    hosyuItemTen->SetText(GameManager::GetResidentText("QUEST_EVENT_ITEM_NUM"));
}

// Only the first three missions have a slot.
void questEventScrollParts::SetMissions() const
{
    for (const Ref<GameObject>& slot : mission)
        slot->SetActive(false);
    const auto& missions = data.quest_star_list;
    for (int i = 0; i < std::min<int>(missionNum, static_cast<int>(missions.size())); ++i) {
        mission[i]->SetActive(true);
        // A mission at 2 of 3 shows its slot without the mark; at 3 of 3, or beyond, the mark
        // appears.
        hosi[i]->SetActive(missions[i].now_num >= missions[i].comp_num);
    }
}

void questEventScrollParts::SetStatusMarks() const
{
    const auto& missions = data.quest_star_list;
    const int shown = std::min<int>(missionNum, static_cast<int>(missions.size()));
    // Only missions with a slot count. With four missions, the first three done and the fourth
    // not, the row still reads as complete. With no missions at all the test is true, so a cleared
    // quest shows the complete mark.
    const bool allDone = std::all_of(missions.begin(), missions.begin() + shown,
                                     [](const ResponseQuestMissionData& m) { return m.now_num >= m.comp_num; });
    const bool hasReward = data.quest_reward->mail_attachment_num != 0;
    switch (data.status) {
    // New and played rows differ only in the NEW mark: status 0 shows it, 1000 does not.
    case StatusNew:
    case StatusPlayed:
        clearObj->SetActive(false);
        compObj->SetActive(false);
        icon->SetGray(false);
        newObj->SetActive(data.status == StatusNew);
        sumi->SetActive(false);
        itemNumObj->SetActive(hasReward);
        break;
    // The received mark takes the place of the amount, and the icon turns grey. Exactly one of the
    // complete and clear marks is shown.
    case StatusCleared:
        newObj->SetActive(false);
        sumi->SetActive(hasReward);
        icon->SetGray(true);
        itemNumObj->SetActive(false);
        compObj->SetActive(allDone);
        clearObj->SetActive(!allDone);
        break;
    default:
        break;
    }
}

bool questEventScrollParts::SetUseItem() const
{
    if (!ud->IsExistUseItem()) {
        useItem_GO->SetActive(false);
        // Drops the picture that an earlier quest may have left in this row.
        useItemIcon_Image->UnLoadImage();
        return false;
    }
    useItem_GO->SetActive(true);
    const int needed = ud->QuestUseItemNum();
    const int held = Player().GetItemHaveNum_ByMasterID(ud->QuestUseItemID());
    useItem_TextGroup->SetText("leftValue", std::to_string(needed));
    useItem_TextGroup->SetText("rightValue", std::to_string(held));
    // Holding exactly the needed number is enough. Needing 3, a player with 2 sees the held number
    // in the shortage colour and a locked row; with 3 the colour is the default and the row stays
    // open.
    useItem_TextGroup->SetTextColor("rightValue",
                                    held < needed ? UIDefine::SHORTAGE_FONT_COLOR : UIDefine::DEFAULT_FONT_COLOR);
    if (const auto item = GameManager::GetMasterData_Item(ud->QuestUseItemID())) {
        const std::string picture = item->IconPictureMasterID();
        useItemIcon_Image->LoadImage(UIDefine::CreateItemIconBundleName(picture), picture);
    } else {
        useItemIcon_Image->UnLoadImage();
    }
    if (held >= needed)
        return false;
    // The lock stands alone: the marks just set by SetStatusMarks are taken off, and the disabled
    // button keeps the quest from being started.
    clearObj->SetActive(false);
    compObj->SetActive(false);
    newObj->SetActive(false);
    lockObj->SetActive(true);
    btn->SetEnable(false);
    return true;
}

// Switches the menu's raycaster and the page's together. It uses qEv unchecked, so callers must
// have made sure of the owners, as _onDetailButton does. Any path that passes false must later
// pass true or leave the page, or the player is left without input.
void questEventScrollParts::SetInput(bool isEnabled) const
{
    qEv->Ctrl()->SetIsRaycaterEnable(isEnabled);
    qEv->SetRaycastEnable(isEnabled, true, true);
}

// Short of stamina, the player may recover it and tap again. A meter that no reply has filled yet offers nothing: its
// figures would be the empty meter's, and an item spent on them would buy nothing she was shown.
void questEventScrollParts::_onDetailButton()
{
    if (!qCon || !qEv)
        return;
    // Checked before anything is prepared, so a tap that falls short leaves the player's prepared
    // quest data untouched.
    if (Player().IsQuestStaminaShortOf(data.consumption_stamina)) {
        SetInput(false);
        qEv->Start(ShortageStamina());
        return;
    }
    SetInput(false);
    const auto& group = qCon->SelectQuestGroup();
    const auto& event = qCon->SelectEvent();
    // Recorded before either route begins, so that friend selection and the direct report both
    // start with this quest as the chosen one. A missing group or event is passed as an empty id.
    Player().SetPrepareReceiveQuestData({}, GameDefine::EQuestKindType::Event, data.quest_detail_master_id,
                                        group ? group->quest_group_master_id : std::string(),
                                        event ? event->event_master_id : std::string(), 0);
    if (data.without_battle != 1)
        StartQuest();
    else
        qEv->Start(_procRecvWithoutBattleQuest());
}

Task questEventScrollParts::ShortageStamina()
{
    Outcome<Flow::FlowShortageQuest::Result> flow;
    co_await Flow::FlowShortageQuest::Execute(
        {.kind = GameDefine::sutaminaKind::quest, .needStumina = data.consumption_stamina}, flow.Setter());
    // Only a failed contact goes to error, which decides between the title and staying. Any other
    // end, including no result at all, gives input back, whether or not stamina was recovered.
    if (flow && flow->state == Flow::FlowShortageQuest::state::contact_error)
        error(flow->contactResult);
    else
        SetInput(true);
}

// The friend selection comes first, in its event mode, with the event's first boost.
void questEventScrollParts::StartQuest()
{
    const auto& event = qCon->SelectEvent();
    const auto boosts =
        GameManager::GetMasterData_EventBoostEffects_FramEffect(event ? event->event_boost_effect_id : std::string());
    SMenuPartySettings party = SMenuPartySettings::Initial();
    party.mode = EMenuPartyMode::Event;
    party.questDetailData = ud;
    // The list may be empty, and front() must not be called then; the party goes on without a
    // boost id.
    party.boostEffectMasterID = boosts.empty() ? std::string() : std::string(boosts.front()->EventBoostEffectID());
    qEv->Ctrl()->RequestChangeMenu_FriendSelect({.nextPartySettings = party});
}

// The report of this edition answers nothing and leaves no progress: then the page comes back, as after a failure
// that the player chose to stay through.
Task questEventScrollParts::_procRecvWithoutBattleQuest()
{
    // The screen is dark while the report runs. Paths that move to another part or to the title
    // return without fading in, and only those that stay on the page reach the FadeIn at the end.
    co_await GameManager::FadeOut(WithoutBattleFadeTime);
    Outcome<ContactResult> report;
    co_await GameManager::ReportQuest(EQuestProgressStatus::StartQuest, report.Setter());
    if (report && report->IsSuccess()) {
        // The report's success alone does not say where to go; the progress in the player's quest
        // data does. A story step before or after battle opens the adventure part, StartBtl the
        // battle part, and any other value falls through to the page.
        switch (Player().SelectQuestTemp().Progress()) {
        case EQuestProgressStatus::StartAdvBeforeBtl:
        case EQuestProgressStatus::StartAdvAfterBtl:
            GameManager::GotoAdventurePart({}, PartFadeTime);
            co_return;
        case EQuestProgressStatus::StartBtl:
            GameManager::GotoBattlePart(PartFadeTime);
            co_return;
        default:
            break;
        }
    } else if (report && report->IsError() && report->errorAction != GameDefine::VQXErrorAction::Stay) {
        qEv->Ctrl()->RequestReturnTitle();
        co_return;
    }
    co_await GameManager::FadeIn(WithoutBattleFadeTime);
    SetInput(true);
}

// Input comes back when the result is no error, or when its action is Stay; otherwise the title is
// requested and input remains off.
void questEventScrollParts::error(const ContactResult& result)
{
    if (result.IsError() && result.errorAction != GameDefine::VQXErrorAction::Stay)
        qEv->Ctrl()->RequestReturnTitle();
    else
        SetInput(true);
}

void questEventScrollParts::OnDetail()
{
    if (!qCon)
        return;
    // Selected before the scene change is requested, so the choice is in place by the time the
    // detail scene opens.
    qCon->SetSelectQuestDetail(data);
    qCon->sceneChange(QuestEventSceneName::Quest_Event_Detail);
}

} // namespace VQX::Menu
