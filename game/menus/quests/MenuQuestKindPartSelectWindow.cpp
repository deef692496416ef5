/*
 * Lists the parts of the story as cloned buttons in a scroll view and leads from a chosen part
 * into the episode menu. Each row carries its part's master id as the button's label, and that
 * label comes back when the row is pushed. Open and Close build and destroy the rows and move the
 * menu controller between its dialog and waiting steps, so they belong in pairs. The scroll
 * position goes through the device preferences, is applied on opening, and is saved when a part is
 * chosen or the scene is cleaned up.
 */
#include "game/menus/quests/MenuQuestKindPartSelectWindow.h"

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/device/Preferences.h"
#include "game/data/records/quest/UserQuestKindStatusGroupSack.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {

VQX_COMPONENT(MenuQuestKindPartSelectWindow, "VQX.Menu.MenuQuestKindPartSelectWindow");

namespace {

using GameDefine::EQuestKindType;
using SoundDefine::ESECommonUI;

constexpr const char* WindowBasePath = "anchor_Main/anim_Main/Asset_floatingWindowBase";
constexpr const char* ItemPatternPath = "Viewport/Content/Button_Part_Select_001";

// The last position read or saved, shared by every window.
PerRun<float> scrollBarPos;

} // namespace

MenuQuestKindPartSelectWindow::Item::Item(Ref<GameObject> clone)
    : top_GO(clone), top_Button(clone->GetComponent<ButtonController>()),
      chara_Image(clone->Find<ImageAssetController>("gfx/Image_Chara")),
      title_Text(clone->Find<TextController>("gfx/Text_Title")), desc_Text(clone->Find<TextController>("gfx/Text"))
{}

// The parts' pictures are the image's presets, the first part's first.
void MenuQuestKindPartSelectWindow::Item::Fill(const UserQuestKindStatusData& status) const
{
    // Story numbers start at 1 and presets at 0: part 3 takes preset 2. A number of 0 is held at
    // preset 0 instead of becoming -1.
    chara_Image->SetImage(std::max(status.StoryNumber() - 1, 0));
    title_Text->SetText(status.QuestKindName());
    desc_Text->SetText(status.QuestKindSummaryText());
    top_Button->SetLabel(status.QuestKindMasterID());
}

void MenuQuestKindPartSelectWindow::OnCreate()
{
    MenuScene::OnCreate();
    itemList.clear();
    const Ref<GameObject> base = Find(WindowBasePath);
    scrollRect = base->Find<ScrollRect>("Scroll View");
    itemBase_GO = scrollRect->Find(ItemPatternPath);
    // The pattern only serves as the source of the clones and must not appear as a row itself.
    itemBase_GO->SetActive(false);
    close_Button = base->Find<ButtonController>("Button_Close");
    close_Button->SetPushCallback(Bind(this, &MenuQuestKindPartSelectWindow::OnClose));
    SetMenuActive(false);
}

Task MenuQuestKindPartSelectWindow::CleanUp(SceneArgs arguments)
{
    co_await MenuScene::CleanUp(std::move(arguments));
    SaveScrollBarPos();
}

// The group must not be null, since its parts are read without a check. The end callback is called
// only when the window is closed by its button, not when a part is chosen.
void MenuQuestKindPartSelectWindow::Open(std::shared_ptr<UserQuestKindStatusGroupData> group,
                                         DelegateEndCallback endCallback)
{
    if (isOpen)
        return;
    ctrl->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
    ClearItems();
    settings = {.data = group, .endCallback = std::move(endCallback)};
    ApplyScrollBarPos();

    // The newest part comes first.
    for (int index = group->StatusDataNum() - 1; index >= 0; --index) {
        const auto status = group->GetStatusData(index);
        // An entry of another kind is logged and left out, and the remaining parts are still
        // listed.
        if (status->QuestKindType() != EQuestKindType::Story) {
            Log::Info("ストーリーじゃないよ：{}", static_cast<int>(group->QuestKindType()));
            continue;
        }
        AddItem(*status);
    }

    isOpen = true;
    SetMenuActive(true);
    // Applied again now that the rows exist, because a normalised position is a share of the
    // content's height.
    ApplyScrollBarPos();
}

// The push callback keeps no reference to the Item, since a later emplace_back may move the rows
// in memory. It relies on the label alone.
void MenuQuestKindPartSelectWindow::AddItem(const UserQuestKindStatusData& status)
{
    const Item& item = itemList.emplace_back(ExtScrollRect::VQX_AddCloneContent(scrollRect, itemBase_GO));
    item.Fill(status);
    item.top_Button->SetPushCmnSEType(ESECommonUI::TapButton);
    item.top_Button->SetPushCallback(Bind(this, [](MenuQuestKindPartSelectWindow& window, const std::string&,
                                                   const std::string& label) { window.OnItem(label); }));
}

// Neither saves the scroll position nor calls the end callback. A second call does nothing,
// because isOpen is already false.
void MenuQuestKindPartSelectWindow::Close()
{
    if (!isOpen)
        return;
    ctrl->SetStep(MenuSceneCtrl::EStep::RequestWait);
    SoundManager::PlaySECmnUI(ESECommonUI::CloseWindow);
    SetMenuActive(false);
    isOpen = false;
    ClearItems();
}

// The list is emptied before the objects are destroyed, so itemList holds no row that is being
// destroyed.
void MenuQuestKindPartSelectWindow::ClearItems()
{
    for (const Item& item : std::exchange(itemList, {}))
        item.top_GO->Destroy();
}

// The result has only its cancel flag set and its id stays empty. The callback runs while the
// window still counts as open.
void MenuQuestKindPartSelectWindow::OnClose()
{
    if (settings.endCallback)
        settings.endCallback({.isCancel = true});
    Close();
}

// The window stays: the change of screen takes it away with the quest screen.
void MenuQuestKindPartSelectWindow::OnItem(const std::string& questKindMasterID)
{
    // The selection has to be in place before the change of menu is requested. MenuQuestKindSelect
    // resets these same values when it is created.
    MenuDefine::SetRecordTransition(true);
    MenuDefine::SetRecordTransition_FadeFlag(true);
    MenuDefine::SetSelectEpisode(questKindMasterID);
    MenuDefine::SetSelectHome(false);
    ctrl->RequestChangeMenu(MenuDefine::EMenuType::Episode);
    SaveScrollBarPos();
}

void MenuQuestKindPartSelectWindow::ApplyScrollBarPos()
{
    if (!scrollRect)
        return;
    *scrollBarPos = Preferences::GetFloat(save_scrollBarPos_key, init_scrollBarPos);
    // The default of -10 lies far outside the normalised range of 0 to 1, so it marks that nothing
    // was saved yet. This call then leaves the list where it is and stores 0.
    if (*scrollBarPos <= init_scrollBarPos)
        *scrollBarPos = 0;
    else
        scrollRect->SetVerticalNormalizedPosition(*scrollBarPos);
    Preferences::SetFloat(save_scrollBarPos_key, *scrollBarPos);
    Preferences::Save();
}

void MenuQuestKindPartSelectWindow::SaveScrollBarPos()
{
    if (!scrollRect)
        return;
    *scrollBarPos = scrollRect->VerticalNormalizedPosition();
    Preferences::SetFloat(save_scrollBarPos_key, *scrollBarPos);
    Preferences::Save();
}

} // namespace VQX::Menu
