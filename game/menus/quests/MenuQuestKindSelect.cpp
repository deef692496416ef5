/*
 * Runs the quest screen, which opens the story's part list on entry and offers a record button
 * into the episode menu. Start-up loads the part window, groups the quest kinds from the master
 * data, refreshes the URL data, and only then opens the window and lets the list come in. Touches
 * stay off during all of this, and a failure in either awaited request turns them on again and
 * returns to the title. The story selection saved on entry is put back on leaving if it changed
 * meanwhile.
 */
#include "game/menus/quests/MenuQuestKindSelect.h"

#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "game/core/define/Display.h"
#include "game/core/save/UserTempSave.h"
#include "game/data/master/FormattedTexts.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/rows/MasterDataRoot.h"
#include "game/data/player/UserData.h"
#include "game/menus/quests/MenuQuestKindPartSelectWindow.h"
#include "game/network/calls/StoreCalls.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/layout/RectTransformGroup.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuQuestKindSelect, "VQX.Menu.MenuQuestKindSelect");

namespace {

using GameDefine::EQuestKindType;
using MenuDefine::EMenuType;
using SoundDefine::ESECommonUI;

constexpr const char* ListPath = "anchor_list/anim_list";
constexpr const char* ListInState = "qst_list_in";
// The window settles before the list comes in.
constexpr float ListInDelay = 0.3f;

// An outcome that was never set counts as no failure.
bool HasFailed(const Outcome<ContactResult>& result)
{
    return result && result->IsError();
}

// Lets a button lack an optional node: a null parent gives a null child instead of a lookup on
// nothing.
template <class T>
Ref<T> FindBelow(const Ref<GameObject>& object, std::string_view path)
{
    return object ? object->Find<T>(path) : nullptr;
}

} // namespace

// Three of the texts are looked up below nodes found in this same list. Members are initialised in
// the order of their declaration, so each node has to be declared before its text.
MenuQuestKindSelect::QuestButton::QuestButton(Ref<GameObject> object)
    : topGO(object), button(object->GetComponent<ButtonController>()), newIcon(object->Find("gfx/Anim_NEWIcon")),
      campaignIcon(object->Find("gfx/Anim_Campaign")), preparation_GO(object->Find("gfx/Node_Lock/Image_BG")),
      preparation_Text(FindBelow<TextController>(preparation_GO, "Text")),
      remainingTime_GO(object->Find("gfx/Anim_RemainingTime")),
      remainingTime_Text(FindBelow<TextController>(remainingTime_GO, "Text00")), valueGO(object->Find("gfx/Value")),
      valueTitle_Text(FindBelow<TextController>(valueGO, "Text_Value")),
      value_Text(FindBelow<RectTransformGroup>(valueGO, "ValueObj"))
{
    // The remaining time text sits one level deeper in some buttons, so the second path is tried
    // when the first finds nothing.
    if (remainingTime_GO && !remainingTime_Text)
        remainingTime_Text = remainingTime_GO->Find<TextController>("Image_Base/Text00");
    // An empty text and a zero span hide both nodes until someone sets them.
    SetPreparationText({});
    SetRemainingTime({}, false);
    if (valueGO)
        valueGO->SetActive(false);
}

// An empty text hides the node. A button without the node or its text ignores the call.
void MenuQuestKindSelect::QuestButton::SetPreparationText(const std::string& text)
{
    if (!preparation_GO || !preparation_Text)
        return;
    preparation_GO->SetActive(!text.empty());
    preparation_Text->SetText(text);
}

void MenuQuestKindSelect::QuestButton::SetRemainingTime(TimeSpan span, bool isExchange)
{
    if (!remainingTime_GO || !remainingTime_Text)
        return;
    beforeTimeSpan = span;
    isExchangeTime = isExchange;
    // Only a span above zero is shown. At zero or below the node is hidden and the old text stays
    // in it.
    remainingTime_GO->SetActive(span.Ticks() > 0);
    if (span.Ticks() > 0)
        remainingTime_Text->SetText(GameManager::GetRemainingTimeStrByTimeSpan(span, true));
}

void MenuQuestKindSelect::OnCreate()
{
    MenuScene::OnCreate();
    // Clears what choosing a part leaves behind, so that each visit starts without a selected
    // episode.
    MenuDefine::SetRecordTransition(false);
    MenuDefine::SetSelectEpisode({});
    MenuDefine::SetRecordTransition_FadeFlag(false);
    MenuDefine::SetSelectHome(true);

    record_Button = QuestButton(Find(std::string(ListPath) + "/Record"));
    record_Button.button->SetPushCmnSEType(ESECommonUI::TapButton);
    record_Button.button->SetPushCallback(Bind(this, &MenuQuestKindSelect::OnRecord));
}

Task MenuQuestKindSelect::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    // Touches stay off until the list has come in. Both failure exits below go through
    // FailStartUp, which switches them on again.
    SetRaycastEnable(false);
    SetIsStartUpEndFadeIn(false);
    GameManager::GetUserData().ClearPrepareReceiveQuestData();
    // Kept so that CleanUp can put the selection back.
    tempSelectStoryQuestKindMasterID = GameManager::UserTempSave_SelectStoryQuestKindMasterID();

    const Outcome<ContactResult> result;
    co_await LoadPartSelectWindow(result);
    // A missing window counts as a failure even when the load reported no error, since it is used
    // without a check later on.
    if (HasFailed(result) || !partSelectWindow) {
        FailStartUp();
        co_return;
    }
    // Has to run before OpenPartSelectWindow, which takes the story's group from the result.
    BuildQuestKindGroups();

    co_await GameManager::UpdateURLMasterDataWithNeedUpdateCheck(false, result.Setter());
    if (HasFailed(result)) {
        FailStartUp();
        co_return;
    }

    SetIsStartUpEndFadeIn(true);
    ctrl->SetCallbackPushLeftButton(Bind(this, &MenuQuestKindSelect::OnBack));
    OpenPartSelectWindow();

    co_await WaitSeconds(ListInDelay);
    Find<Animator>(ListPath)->Play(ListInState);
    SetRaycastEnable(true);
    isStartUpEnd = true;
    // Silences the sound effect channel first, so that the opening sound is not mixed with an
    // earlier effect.
    SoundManager::StopSound(SoundManager::CH_SE);
    SoundManager::PlaySECmnUI(ESECommonUI::OpenWindow);
}

// The outcome is passed by value, yet the caller reads the result from its own copy after the
// wait, since both share what the setter writes.
Task MenuQuestKindSelect::LoadPartSelectWindow(Outcome<ContactResult> result)
{
    co_await LoadChildMenu<MenuQuestKindPartSelectWindow>({.assetName = PartSelectSceneName,
                                                           .sortOrder = GameDefine::RENDER_SORT_ORDER_SYSTEM_WINDOW,
                                                           .isLoadedNonActive = true},
                                                          result.Setter());
    partSelectWindow = ChildMenu<MenuQuestKindPartSelectWindow>();
    // The window loads with the system windows' sort order and is then set to that of the main
    // menu.
    if (partSelectWindow)
        partSelectWindow->SetSortOrder(GameDefine::RENDER_SORT_ORDER_MENU_MAIN);
}

void MenuQuestKindSelect::FailStartUp()
{
    SetRaycastEnable(true);
    ctrl->RequestReturnTitle();
}

// Without master data the groups are not filled, but start-up goes on.
void MenuQuestKindSelect::BuildQuestKindGroups()
{
    const ResponseMasterDataRoot* masterData = GameManager::GetMasterDataRoot();
    if (!masterData) {
        Log::Error("MasterDataがないよ");
        return;
    }
    statusGroupSack.SetData(masterData->MASTER_DATA_QUEST_KIND);
}

// Only a table whose last row is a part of the story makes the story's group.
void MenuQuestKindSelect::OpenPartSelectWindow()
{
    // Without a story group the part window stays closed and the rest of the screen starts as
    // usual.
    if (const auto story = statusGroupSack.GetStatusGroupData(EQuestKindType::Story))
        partSelectWindow->Open(story);
}

Task MenuQuestKindSelect::CleanUp(SceneArgs arguments)
{
    co_await ctrl->UnLoadMenuVoice();
    // Written only when the selection differs, which spares a save on an ordinary visit.
    if (tempSelectStoryQuestKindMasterID != GameManager::UserTempSave_SelectStoryQuestKindMasterID())
        GameManager::SaveUserTempData_SelectStoryQuestKindMasterID(tempSelectStoryQuestKindMasterID);
    co_await MenuScene::CleanUp(std::move(arguments));
}

// Unlike a choice in the part window, this sets no episode, so the episode menu opens without a
// selected part.
void MenuQuestKindSelect::OnRecord()
{
    MenuDefine::SetSelectHome(false);
    ChangeMenu(EMenuType::Episode);
}

void MenuQuestKindSelect::ChangeMenu(EMenuType type)
{
    // Input goes off before the request, so a second push cannot ask for another change of menu.
    SetRaycastEnable(false, false, true);
    ctrl->RequestChangeMenu(type);
}

// The history holds this screen on top when the library led back here.
void MenuQuestKindSelect::OnBack()
{
    if (ctrl->HistoryNum() > 0 && ctrl->GetHistory(0).menuType == EMenuType::QuestKindSelect)
        ctrl->RemoveHistoryHead();
    // Counted again after the removal. A history holding only this screen drops from 1 to 0 and
    // leads to Home, while one with another screen beneath it keeps 1 and goes back there.
    if (ctrl->HistoryNum() == 0)
        ctrl->RequestChangeMenu(EMenuType::Home, false);
    else
        ctrl->BackMenu();
}

} // namespace VQX::Menu
