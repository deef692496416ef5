#include "game/menus/friends/SysFriendApplyWindow.h"

#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/ui/icons/players/UIFriendListItem2.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(SysFriendApplyWindow, "VQX.Menu.SysFriendApplyWindow");

namespace {

using SoundDefine::ESECommonUI;

constexpr std::string_view WidgetPath = "Dialog_Widget/Dialog_User_Comment_000";
constexpr std::string_view CancelButtonPath = "ButtonView2_1/Button_Cancel";
constexpr std::string_view ApplyButtonPath = "ButtonView2_1/Button_Apply";

} // namespace

void SysFriendApplyWindow::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    SetUpOnce();
}

void SysFriendApplyWindow::SetUpOnce()
{
    if (std::exchange(isInit, true))
        return;
    windowTop = GetGameObject();
    const Ref<GameObject> body = Body();
    friendItem = body->Find<UIFriendListItem2>(std::string(WidgetPath) + "/Prefab_List_Friend");
    textUserComment = body->Find<TextController>(std::string(WidgetPath) + "/Asset_Comment/Text_Dialog_Description");
    for (const std::string_view hidden : {"ButtonView1", "ButtonView2_2", "ButtonView3"})
        body->Find(hidden)->SetActive(false);
    body->Find("ButtonView2_1")->SetActive(true);
    dialogTitle = body->Find<TextController>(TitlePath);
    dialogComment = body->Find<TextController>(DescriptionPath);
}

void SysFriendApplyWindow::Set(Settings settings)
{
    SetUpOnce();
    profileData = std::move(settings.data);
    callback = std::move(settings.callBack);
    const auto& player = profileData ? profileData->PlayerMixiedData() : nullptr;
    textUserComment->SetText(player ? player->UserComment() : "");
    dialogTitle->SetText(settings.dialogTitle);
    dialogComment->SetText(settings.dialogComment);

    BindButton(CancelButtonPath, Bind(this, &SysFriendApplyWindow::OnButton, std::string(LAVEL_NO)),
               ESECommonUI::Cancel)
        ->SetLabel(LAVEL_NO);
    BindButton(ApplyButtonPath, Bind(this, &SysFriendApplyWindow::OnButton, std::string(LAVEL_YES)))
        ->SetLabel(LAVEL_YES);
    friendItem->SetData(profileData);
    Open();
}

void SysFriendApplyWindow::OnButton(const std::string& label)
{
    if (callback)
        callback(label == LAVEL_YES ? profileData : nullptr);
    Close();
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateFrendApplyWindow(Menu::SysFriendApplyWindow::Settings settings)
{
    return RunWindow<Menu::SysFriendApplyWindow>(Menu::ESysWindowType::FrendApply, std::move(settings));
}

} // namespace VQX::GameManager
