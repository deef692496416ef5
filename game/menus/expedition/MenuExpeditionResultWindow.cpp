/*
 * Plays back a finished expedition in stages: the result heading, the experience bars, the items,
 * and then either closing or sending the same team out again. FromReport turns the reply into
 * settings, and SetOpen fills the window from them and sets the first ready step. OnUpdate starts
 * the coroutine of a ready step; the coroutine moves to its main step before its first wait, so it
 * is not started twice, and ends by setting a wait step or the next ready one. Button presses move
 * the wait steps on. ApplyReport writes the rewards to the player's data apart from this display,
 * which works on its own copies of the cards.
 */
#include "game/menus/expedition/MenuExpeditionResultWindow.h"

#include "engine/animation/Animator.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/base/Outcome.h"
#include "engine/base/Strings.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Time.h"
#include "game/core/define/Errors.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Item.h"
#include "game/data/master/tables/SupportCard.h"
#include "game/data/player/HeldGoods.h"
#include "game/data/player/UserData.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/cards/UserSupportCardSack.h"
#include "game/data/player/rewards/UserPresentData.h"
#include "game/data/records/expedition/ExpeditionPoint.h"
#include "game/data/records/expedition/UserExpeditionSack.h"
#include "game/menus/expedition/ExpeditionDeparture.h"
#include "game/menus/expedition/ExpeditionSounds.h"
#include "game/menus/expedition/MenuExpeditionCtrl.h"
#include "game/menus/expedition/MenuExpeditionTop.h"
#include "game/network/calls/ExpeditionCalls.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/dialogs/SysCmnSelectDialogWindow.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/gauges/GaugeController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MenuExpeditionResultWindow, "VQX.Menu.MenuExpeditionResultWindow");

namespace {

constexpr const char* MainPath = "anchor_Main/anim_Main";
constexpr const char* NoValue = "-";
constexpr const char* HeadIn = "Expedition_Result_Head_In";
constexpr const char* DataIn = "Expedition_Result_Data_In";
constexpr const char* HeadChange = "Expedition_Result_Head_Change";
constexpr const char* DataChange = "Expedition_Result_Data_Change";
constexpr int SENormal = 2;
constexpr int SEGreat = 3;

// Makes a card that stands apart from the player's sack, so the states before and after can be
// shown side by side even once the sack holds the new one. The master record is attached here
// because the row's name, level limit and experience table depend on it.
std::shared_ptr<UserSupportCardData> CardOf(const ResponseExpeditionSupportData& row)
{
    auto card = std::make_shared<UserSupportCardData>();
    card->SetData(row);
    card->readMasterSupCard = GameManager::GetMasterData_Support(row.support_chara_master_id);
    return card;
}

std::string LevelUpText(int level)
{
    return "↑" + std::to_string(level);
}

} // namespace

// From the reply

MenuExpeditionResultWindow::Settings MenuExpeditionResultWindow::FromReport(const ResponseExpeditionReportData& reply,
                                                                            const ExpeditionPointData& area,
                                                                            std::shared_ptr<ExpeditionTeam> team,
                                                                            Ref<MenuExpeditionCtrl> expCtrl,
                                                                            Ref<MenuExpeditionTop> expTop)
{
    // The report is dereferenced unchecked, so the reply must carry one.
    const auto& data = *reply.expedition_report_data;
    // Any non-zero success takes the area's great-success experience. With successExp 100 and
    // fugeSuccessExp 150, a success of 1 shows 150. This is the heading's figure; the bars use the
    // difference between the cards instead.
    Settings settings{.expeditionName = area.name,
                      .getExp = data.success != 0 ? area.fugeSuccessExp : area.successExp,
                      .success = data.success,
                      .expCtrl = std::move(expCtrl),
                      .expTop = std::move(expTop),
                      .itemList = data.drop_item_list,
                      .team = std::move(team)};
    // The area is copied, so a later refresh of the area list cannot change what this window
    // shows.
    settings.selectAreaInfo = std::make_shared<ExpeditionPointData>(area);
    const int entries = std::min<int>(SupportNum, std::ssize(data.user_support_chara_list));
    for (int k = 0; k < entries && settings.team; ++k) {
        const auto& entry = data.user_support_chara_list[k];
        // Rows follow the team's order, not the reply's: if the first entry is the team's third
        // card, it goes to place 2. A card not found in the team is skipped, and a place that gets
        // no entry stays null and is drawn as dashes. Without a team the loop does not run at all.
        const int place = settings.team->GetListIndexByUserId(entry.old_base_user_support_data->user_support_chara_id);
        if (place < 0 || place >= SupportNum)
            continue;
        settings.oldSupDataList[place] = CardOf(*entry.old_base_user_support_data);
        settings.newSupDataList[place] = CardOf(*entry.new_base_user_support_data);
    }
    return settings;
}

void MenuExpeditionResultWindow::ApplyReport(const ResponseExpeditionReportData& reply)
{
    // Lives until the end of the method, so it spans the KeepSupportCard calls in the loop below.
    const HeldGoods::OneWrite keptOnce;
    UserData& user = GameManager::GetUserData();
    for (const auto& entry : reply.expedition_report_data->user_support_chara_list) {
        const auto& card = *entry.new_base_user_support_data;
        // The new card goes to two places, the sack and the held goods, and both must be given the
        // same state.
        user.SupCardSack().UpdateData(card);
        HeldGoods::KeepSupportCard({.user_support_chara_id = card.user_support_chara_id,
                                    .user_id = card.user_id,
                                    .support_chara_master_id = card.support_chara_master_id,
                                    .level = card.level,
                                    .exp = card.exp,
                                    .remainin_exp = card.remainin_exp,
                                    .is_lock = card.is_lock,
                                    .status = card.status,
                                    .limit_break_count = card.limit_break_count,
                                    .created = card.created});
    }
    // Only num is added here. The overflow in over_num is left to the list of presents that
    // SetOpen builds. These are amounts and not totals, so a reply must be applied once.
    for (const auto& item : reply.expedition_report_data->drop_item_list)
        user.AddNum_Item_ByMasterID(item.item_master_id, item.num);
}

// A card's row

void MenuExpeditionResultWindow::SupportItem::SetData(std::shared_ptr<UserSupportCardData> oldCard,
                                                      std::shared_ptr<UserSupportCardData> newCard)
{
    supDataOld = std::move(oldCard);
    supDataNew = std::move(newCard);
    isAnim = false;
    lvUpTime = -1;
    lvUpAdd = 0;
    time = 0;
    lvUpGO->SetActive(false);
    topGO->SetActive(true);
    // Rows are reused between openings, and a level-up or a skip may have left the level in the
    // highlight colour.
    textLv->SetTextColorDefault();
    // A place lacking either card shows dashes and an empty bar. The zero gain also keeps
    // AnimeStart from running the row when just the new card is missing.
    if (!supDataOld || !supDataNew) {
        icon->SetData(nullptr);
        textName->SetText(NoValue);
        textLv->SetText(NoValue);
        textLvMax->SetText(NoValue);
        for (const Ref<GameObject>& mark : baseUpList)
            mark->SetActive(false);
        textLeftExp->SetText(NoValue);
        gaugeExp->SetRatio(0);
        getExp = 0;
        return;
    }
    getExp = supDataNew->Exp() - supDataOld->Exp();
    icon->SetData(supDataOld);
    icon->SetBaseUp(0);
    textName->SetText(supDataOld->CharaName_FromMaster());
    textLv->SetText(std::to_string(supDataOld->Level()));
    textLvMax->SetText(std::to_string(supDataOld->LevelMax()));
    // The limit break count lights that many marks from the left: a count of 2 lights marks 0 and
    // 1.
    for (int i = 0; i < std::ssize(baseUpList); ++i)
        baseUpList[i]->SetActive(i < supDataOld->LimitBreakCount());
    // A card already at its top level has nothing to count, so it shows a full bar and is never
    // started.
    if (supDataOld->IsLvMax()) {
        getExp = 0;
        textLeftExp->SetText(NoValue);
        gaugeExp->SetRatio(1);
        return;
    }
    // Experience past the top level is cut off, so that the bar ends exactly there. If the old
    // total is 900, the new one 1300 and the top level begins at 1200, the gain is 300 and not
    // 400.
    if (supDataNew->IsLvMax())
        getExp = supDataNew->GetLevelExp(supDataNew->Level()) - supDataOld->Exp();
    textLeftExp->SetText(std::to_string(supDataOld->GetRemaininExp(supDataOld->Exp())));
    // The gauge is given the card's total, not a fraction, so it needs the level ranges before the
    // value is set.
    if (supDataOld->readMasterSupCard)
        gaugeExp->SetRangeList(supDataOld->readMasterSupCard->GetExpTable());
    gaugeExp->SetRatioEx(static_cast<float>(supDataOld->Exp()));
}

// A row that gains nothing is not started, so it cannot run for ever.
void MenuExpeditionResultWindow::SupportItem::AnimeStart()
{
    if (!topGO->IsActiveSelf() || !supDataOld || supDataOld->IsLvMax() || getExp <= 0)
        return;
    time = 0;
    isAnim = true;
    lvUpTime = -1;
    lvUpAdd = 0;
}

int MenuExpeditionResultWindow::SupportItem::ShownLevel() const
{
    return supDataOld->Level() + lvUpAdd;
}

// The level follows the shown total, so a large step passes every level it crosses.
bool MenuExpeditionResultWindow::SupportItem::Update(float deltaTime)
{
    // Raised again below only on a frame in which the bar moves; CoroutineExp uses it to run the
    // counting sound. The return value is separate and is true just on a frame that gains a level.
    isExpUp = false;
    if (!topGO->IsActiveSelf() || !isAnim || !supDataOld || getExp == 0)
        return false;
    // A value of zero or more means the row is pausing on a level-up, and -1 means it is not. The
    // gauge time stands still meanwhile, so the bar goes on from where it stopped.
    if (lvUpTime >= 0) {
        lvUpGO->SetActive(true);
        lvUpTime += deltaTime;
        if (lvUpTime <= LevelUpPauseSeconds)
            return false;
        lvUpTime = -1;
        // The top level ends the row here, after its last pause, and leaves the bar full.
        if (ShownLevel() >= supDataOld->LevelMax()) {
            textLeftExp->SetText(NoValue);
            isAnim = false;
        }
        return false;
    }
    // The time is capped so that the total ends exactly on the full gain. From 100 with a gain of
    // 300, half of GaugeSeconds shows 250 and the end shows 400.
    time = std::min(time + deltaTime, GaugeSeconds);
    const int shownTotal = supDataOld->Exp() + static_cast<int>(time / GaugeSeconds * static_cast<float>(getExp));
    const int levelOfTotal = std::min(supDataOld->GetLevelByExp(shownTotal), supDataOld->LevelMax());
    // One level is gained per pass. If the total jumps from level 5 into level 8, the row shows 6,
    // 7 and 8 with a pause after each. The finishing test further down is reached only when the
    // shown level has caught up, so reaching the time limit does not drop levels.
    if (levelOfTotal > ShownLevel()) {
        gaugeExp->SetRatio(1);
        // Switched off here and on again by the next frame's pause, so the effect starts afresh at
        // each level even if the last one left it on.
        lvUpGO->SetActive(false);
        lvUpTime = 0;
        ++lvUpAdd;
        textLv->SetText(LevelUpText(ShownLevel()));
        textLv->SetTextColor(UIDefine::POSITIVE_STATUS_FONT_COLOR);
        textLeftExp->SetText("0");
        icon->SetLevel(ShownLevel());
        return true;
    }
    gaugeExp->SetRatioEx(static_cast<float>(shownTotal));
    textLeftExp->SetText(std::to_string(supDataOld->GetRemaininExp(shownTotal)));
    // On the final frame both flags end up false, so the counting sound stops together with the
    // row.
    if (time < GaugeSeconds)
        isExpUp = true;
    else
        isAnim = false;
    return false;
}

// Puts the row straight into its final state from the new card itself, not from the counted
// values, so it does not matter how far the animation got or whether it ever started. A row
// lacking a card keeps its dashes.
void MenuExpeditionResultWindow::SupportItem::Skip()
{
    if (!supDataOld || !supDataNew)
        return;
    isAnim = false;
    lvUpGO->SetActive(false);
    if (supDataNew->Level() > supDataOld->Level()) {
        textLv->SetText(LevelUpText(supDataNew->Level()));
        textLv->SetTextColor(UIDefine::POSITIVE_STATUS_FONT_COLOR);
    } else {
        textLv->SetText(std::to_string(supDataNew->Level()));
    }
    if (supDataNew->IsLvMax()) {
        textLeftExp->SetText(NoValue);
        gaugeExp->SetRatio(1);
    } else {
        textLeftExp->SetText(std::to_string(supDataNew->GetRemaininExp(supDataNew->Exp())));
        gaugeExp->SetRatioEx(static_cast<float>(supDataNew->Exp()));
    }
    icon->SetLevel(supDataNew->Level());
}

// The window

void MenuExpeditionResultWindow::OnCreate()
{
    MenuScene::OnCreate();
    effectGO = Find("anchor_Effect");
    effectAnim = Find<Animator>("anchor_Effect/anim_Start");
    const Ref<GameObject> main = Find(MainPath);
    dataExpGO = main->Find("anim_Data/Data_Exp");
    dataItemGO = main->Find("anim_Data/Data_Item");
    textTitle = main->Find<TextController>("anim_Result/Asset_Result/Text_Expedition");
    textGetExp = main->Find<TextController>("anim_Data/Data_Exp/Asset_GetExp/Text_Num");
    successNormalGO = main->Find("anim_Result/anim_Success00");
    successGreatGO = main->Find("anim_Result/anim_Success01");
    dataAnim = main->Find<Animator>("anim_Data");
    resultAnim = main->Find<Animator>("anim_Result");
    const std::vector<Ref<GameObject>> rows = main->Find("anim_Data/Data_Exp/Contents_SupportUnits")->Children();
    // Scene rows beyond SupportNum are ignored, and scene order decides which team place a row
    // shows.
    for (int k = 0; k < SupportNum && k < std::ssize(rows); ++k) {
        SupportItem& item = supportItems[k];
        item.topGO = rows[k];
        item.icon = rows[k]->Find<UISupIcon2>("Asset_supportIcon2");
        item.textName = rows[k]->Find<TextController>("Asset_unitName/Text_Name");
        item.textLv = rows[k]->Find<TextController>("Asset_exp/ValueObj_WithImage_Lv/leftValue");
        item.textLvMax = rows[k]->Find<TextController>("Asset_exp/ValueObj_WithImage_Lv/rightValue");
        for (const Ref<GameObject>& mark : rows[k]->Find("Asset_exp/Asset_baseUp/Contents")->Children())
            item.baseUpList.push_back(mark);
        item.textLeftExp = rows[k]->Find<TextController>("Asset_exp/Text_exp");
        item.gaugeExp = rows[k]->Find<GaugeController>("Asset_exp/Gauge_exp");
        item.lvUpGO = rows[k]->Find("Null_Gage_LvUP");
        item.lvUpGO->SetActive(false);
    }
    itemTemplateGO = main->Find("anim_Data/Data_Item/Scroll View/Viewport/Content/Item");
    // The template stays hidden for good; SetOpen clones it for each item and switches the clones
    // on.
    itemTemplateGO->SetActive(false);
    btnNext = main->Find<ButtonController>("Asset_floatingWindowBase/Button_Next");
    btnNext->SetPushCallback(Bind(this, [](MenuExpeditionResultWindow& w, auto&&...) { w._OnNext(); }));
    btnRestart = main->Find<ButtonController>("Asset_floatingWindowBase/Button_Restart");
    btnRestart->SetPushCallback(Bind(this, [](MenuExpeditionResultWindow& w, auto&&...) { w._OnRematch(); }));
}

// The window object is reused, so everything a previous run may have changed is put back here:
// button locks and captions, pages, rows, item clones and flags.
void MenuExpeditionResultWindow::SetOpen(Settings newSettings)
{
    settings = std::move(newSettings);
    GetGameObject()->SetActive(true);
    effectGO->SetActive(false);
    // Sending the team out again is offered only on the item page, where CoroutineItem shows this
    // button.
    btnRestart->GetGameObject()->SetActive(false);
    btnRestart->SetEnable(true);
    btnNext->SetEnable(true);
    btnNext->SetText(MenuText("EXPEDITION_NEXT"));
    btnRestart->SetText(MenuText("EXPEDITION_RE-EXPEDITION"));
    textTitle->SetText(settings.expeditionName);
    textGetExp->SetText(std::to_string(settings.getExp));
    successNormalGO->SetActive(false);
    successGreatGO->SetActive(false);
    dataExpGO->SetActive(true);
    dataItemGO->SetActive(false);
    for (int k = 0; k < SupportNum; ++k)
        supportItems[k].SetData(settings.oldSupDataList[k], settings.newSupDataList[k]);
    for (const Ref<GameObject>& row : itemRows)
        row->Destroy();
    itemRows.clear();
    overItemList.clear();
    for (const auto& item : settings.itemList) {
        const Ref<GameObject> row = itemTemplateGO->Clone(itemTemplateGO->Parent());
        row->SetActive(true);
        const auto master = GameManager::GetMasterData_Item(item.item_master_id);
        if (master)
            row->Find<UIIconLoader>("Prefab_Icon_Item")->CreateIcon_Item(master);
        // An item without a master record still gets a row, with its id in place of the name and
        // no new icon.
        row->Find<TextController>("Text_Name")->SetText(master ? master->ItemName() : item.item_master_id);
        row->Find<TextController>("Text_Name/Text_Batsu/Text_Num")->SetText(std::to_string(item.num));
        itemRows.push_back(row);
        // The overflow is kept as presents for the notice dialog; an empty list lets CoroutineItem
        // skip that stage.
        if (item.over_num > 0) {
            auto present = std::make_shared<UserPresentData>();
            present->SetData(GameDefine::EPresentType::Item, item.item_master_id, {}, item.over_num);
            overItemList.push_back(present);
        }
    }
    isSkip = false;
    isRematching = false;
    // Set last, since it is what makes OnUpdate start the sequence on the rows filled above.
    step = Step::Result_Ready;
}

void MenuExpeditionResultWindow::OnUpdate()
{
    MenuScene::OnUpdate();
    switch (step) {
    case Step::Result_Ready:
        Start(CoroutineResult());
        break;
    case Step::Exp_Ready:
        Start(CoroutineExp());
        break;
    case Step::Item_Ready:
        Start(CoroutineItem());
        break;
    case Step::Item_Over_Ready:
        Start(OpenLimitOverItemDialog());
        break;
    case Step::rematch_Ready:
        step = Step::rematch;
        break;
    // The callback runs before _close, while the window is still active and its voice bank still
    // loaded. The same order holds at the end step.
    case Step::rematch:
        if (settings.endRematchback)
            settings.endRematchback();
        _close();
        break;
    case Step::End_Ready:
        step = Step::End;
        break;
    case Step::End:
        if (settings.endCallBack)
            settings.endCallBack();
        _close();
        break;
    default:
        break;
    }
    // Runs down in whatever step the window is; PlaySE_LevelUp stays silent until it reaches zero.
    if (seTime > 0)
        seTime = std::max(0.0f, seTime - Time::Delta());
}

// Next is locked while the team is being sent out again.
void MenuExpeditionResultWindow::_OnNext()
{
    if (isRematching)
        return;
    // A press during the count does not leave the page: it only asks CoroutineExp to finish at
    // once, and a second press moves on to the items. In steps not named here a press does
    // nothing, so the entry animations and the overflow dialog cannot be passed by.
    if (step == Step::Exp_Main)
        isSkip = true;
    else if (step == Step::Exp_Wait)
        step = Step::Item_Ready;
    else if (step == Step::Item_Wait)
        step = Step::End_Ready;
}

Task MenuExpeditionResultWindow::CoroutineResult()
{
    step = Step::Result_Main;
    const bool great = settings.success != 0;
    SupportCards speakers = settings.newSupDataList;
    const std::string speaker = ExpeditionSounds::DrawSpeaker(speakers);
    // The name is kept in a member so that _close can release the bank. Without a speaker it stays
    // empty, which skips the loading here and makes UnloadVoice return at once.
    voiceBankName = speaker.empty() ? std::string() : MenuExpeditionCtrl::CreateBankName(speaker);
    // The line is played only after this wait, since its cue is in the bank being loaded.
    if (!voiceBankName.empty() && settings.expCtrl)
        co_await settings.expCtrl->LoadVoice(voiceBankName);
    ExpeditionSounds::PlayLine(speaker, great ? ExpeditionSounds::LINE_GREAT_SUCCESS : ExpeditionSounds::LINE_SUCCESS);
    successNormalGO->SetActive(!great);
    successGreatGO->SetActive(great);
    ExpeditionSounds::PlaySE(ExpeditionSounds::SECueName(great ? SEGreat : SENormal));
    co_await TriggerAndWait(resultAnim, HeadIn);
    step = Step::Exp_Ready;
}

Task MenuExpeditionResultWindow::CoroutineExp()
{
    step = Step::Exp_Main;
    co_await TriggerAndWait(dataAnim, DataIn);
    // The rows start after the page's entry animation, so no part of the count is lost behind it.
    for (SupportItem& item : supportItems)
        item.AnimeStart();
    while (true) {
        bool animating = false;
        bool moving = false;
        bool levelled = false;
        for (SupportItem& item : supportItems) {
            // Update must stand on the left of the ||. The other way round, the first row to gain
            // a level would keep the rows after it from being updated in that frame.
            levelled = item.Update(Time::Delta()) || levelled;
            animating = animating || item.isAnim;
            moving = moving || item.isExpUp;
        }
        if (levelled)
            PlaySE_LevelUp();
        // A negative handle means no loop is playing, so the sound starts once and not on each
        // frame. It stops when no bar moves, for example while all the running rows pause on a
        // level-up, and starts again afterwards.
        if (moving && loopPlayback < 0)
            loopPlayback = SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::ExpUpLoop);
        else if (!moving)
            StopLoopSound();
        // A press made during the entry animation is already recorded by now, so the first pass
        // through the loop finishes the rows.
        if (isSkip) {
            for (SupportItem& item : supportItems)
                item.Skip();
            break;
        }
        // If no row had anything to gain, this ends the loop on its first pass.
        if (!animating)
            break;
        co_await NextFrame();
    }
    StopLoopSound();
    step = Step::Exp_Wait;
}

// Resets the handle even when nothing is playing, so it can be called on any path and the next
// count can start the loop again.
void MenuExpeditionResultWindow::StopLoopSound()
{
    if (loopPlayback >= 0)
        SoundManager::Stop(loopPlayback);
    loopPlayback = -1;
}

// Several rows that level up in one frame make one sound.
void MenuExpeditionResultWindow::PlaySE_LevelUp()
{
    if (seTime > 0)
        return;
    seTime = LevelUpSEGuardSeconds;
    // A level-up sound still running from an earlier frame is cut off, so that two do not overlap.
    SoundManager::Stop(SoundDefine::SECmnCueList[static_cast<int>(SoundDefine::ESECommonUI::LevelUp)]);
    SoundManager::PlaySECmnUI(SoundDefine::ESECommonUI::LevelUp);
}

Task MenuExpeditionResultWindow::CoroutineItem()
{
    step = Step::Item_Main;
    // The item page is switched on before the change animation and the experience page off after
    // it, so both are there while one gives way to the other.
    dataItemGO->SetActive(true);
    // The heading's animation is only triggered; the wait is on the data page alone.
    resultAnim->SetTrigger(HeadChange);
    co_await TriggerAndWait(dataAnim, DataChange);
    dataExpGO->SetActive(false);
    btnNext->SetText(GameManager::GetResidentText("CMN_BUTTON_CLOSE"));
    btnRestart->GetGameObject()->SetActive(true);
    step = overItemList.empty() ? Step::Item_Wait : Step::Item_Over_Ready;
}

Task MenuExpeditionResultWindow::OpenLimitOverItemDialog()
{
    Log::Info("OpenLimitOverItemDialog");
    step = Step::Item_Over_Main;
    if (settings.expTop) {
        settings.expTop->OpenLimitOverItemListDialog(overItemList);
        // The wait also ends when the top screen itself is gone, so the window cannot hang on a
        // dialog that nobody can close. With no top screen the stage is passed over.
        co_await WaitUntil([top = settings.expTop] { return !top || !top->IsOpenLimitOverItemListDialog(); });
    }
    step = Step::Item_Wait;
    Log::Info("OpenLimitOverItemDialog End");
}

void MenuExpeditionResultWindow::_OnRematch()
{
    if (isRematching || !settings.team)
        return;
    // The area is looked up again by its id, so the question uses the current name; if it is no
    // longer listed, the name from the report is used.
    const auto area = settings.expCtrl && settings.expCtrl->expeditionPoint && settings.selectAreaInfo
                          ? settings.expCtrl->expeditionPoint->GetDataOfExpeditionId(settings.selectAreaInfo->masterId)
                          : nullptr;
    const std::string text = Strings::Replace(MenuText("EXPEDITION_WINDOW_RE-EXPEDITION"), "$1",
                                              area ? area->name : settings.expeditionName);
    GameManager::CreateSelectWindow(
        {.text = text,
         .endCallback = Bind(this, [](MenuExpeditionResultWindow& w, SysCmnSelectDialogWindow::Result answer) {
             // Only the right button sends the team. Any other answer leaves the window as it was,
             // still on the item page.
             if (answer.pushButton == PUSH_BUTTON::RIGHT)
                 w.Start(w.CoroutineStart());
         })});
}

// Both buttons stay locked until the reply, so the team is sent once and the window cannot close under it.
Task MenuExpeditionResultWindow::CoroutineStart()
{
    isRematching = true;
    btnRestart->SetEnable(false);
    btnNext->SetEnable(false);
    const std::string speaker = ExpeditionSounds::DrawSpeaker(settings.team->readUserSupList);
    // Without a new speaker the old name is kept, so _close still releases the bank of the
    // result's voice.
    voiceBankName = speaker.empty() ? voiceBankName : MenuExpeditionCtrl::CreateBankName(speaker);
    if (!speaker.empty() && settings.expCtrl)
        co_await settings.expCtrl->LoadVoice(voiceBankName);
    ExpeditionSounds::PlayLine(speaker, ExpeditionSounds::LINE_DEPARTURE);
    // The request goes out only after the departure effect has played to its end.
    co_await ExpeditionDeparture::PlayEffect(effectGO, effectAnim);

    SendExpeditionRecv request;
    request.SetData(settings.team->userExpeditionId, settings.selectAreaInfo ? settings.selectAreaInfo->masterId : "");
    Log::Info("rec user:{} area:{} team:{}", request.user_expedition_id, request.expedition_master_id,
              settings.team->index);
    Outcome<ContactResult> started;
    co_await GameManager::PutExpeditionStart(request, started.Setter());
    // A request that ended without an outcome is treated as a default result, so the code below
    // has just one kind of value to handle.
    const ContactResult result = started.ValueOr({});
    Log::Info("inbSuccess:{} inErrorType:{}", result.IsSuccess(), static_cast<int>(result.errorCode));
    // The locks are lifted before the result is examined, so a failure that does not lead to the
    // title leaves the window usable and the player can press again.
    isRematching = false;
    btnRestart->SetEnable(true);
    btnNext->SetEnable(true);
    effectGO->SetActive(false);
    if (result.IsSuccess()) {
        ResponseExpeditionRecvData reply;
        Json::Read(result.resultStr, reply);
        // The reply becomes a team under the same index, so the sack's entry for this team is
        // replaced by the one now under way. The ready step then lets OnUpdate run the rematch
        // callback and close the window.
        GameManager::GetUserData().GetUserExpeditionSack().OverwriteData(
            ExpeditionTeam(settings.team->index, *reply.expedition_recv_data, true));
        step = Step::rematch_Ready;
        co_return;
    }
    // Other errors are not acted on here; the step is unchanged, so the item page stays open.
    if (result.errorAction == GameDefine::VQXErrorAction::ReturnTitle && settings.expCtrl)
        settings.expCtrl->RequestReturnTitle();
}

// The voice bank goes back to the menu, which stops the voice channel first. Clearing the name
// keeps a second close from releasing it twice. The settings and the step are left as they are
// until the next SetOpen.
void MenuExpeditionResultWindow::_close()
{
    if (settings.expCtrl)
        settings.expCtrl->UnloadVoice(voiceBankName);
    voiceBankName.clear();
    isSkip = false;
    StopLoopSound();
    GetGameObject()->SetActive(false);
}

} // namespace VQX::Menu
