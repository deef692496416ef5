/*
 * Shows another player's profile row and comment in a plain dialog under a title chosen by the
 * caller. OnCreate picks the row of buttons to use and binds its close button. Set takes the
 * profile from the friend data or directly from the settings, and ends the window if the profile
 * or its player data is missing.
 */
#include "game/menus/details/SysDetailsUserWindow.h"

#include "game/data/player/profile/UserFriendSack.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/ui/icons/players/UIFriendListItem2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(SysDetailsUserWindow, "VQX.Menu.SysDetailsUserWindow");

void SysDetailsUserWindow::OnCreate()
{
    SysDetailsWindow::OnCreate();
    panel = FindPart("Img_Cmn_Window_White_000");
    // The second row of buttons is for the window that ends a friendship, which shares the scene.
    panel->Find("ButtonView1")->SetActive(true);
    panel->Find("ButtonView2")->SetActive(false);
    // The close button has to come from ButtonView1, the row that stays visible.
    BindCloseButton(panel->Find<ButtonController>("ButtonView1/Button_Close"));
}

void SysDetailsUserWindow::Set(Settings settings)
{
    Prepare(std::move(settings.endCallBack));
    // Friend data wins: a friend without a profile ends the window even if profileData is set.
    const auto profile = settings.friendData ? settings.friendData->Profile() : settings.profileData;
    if (!profile || !profile->PlayerMixiedData()) {
        End();
        return;
    }

    const Ref<GameObject> user = panel->Find("Dialog_Widget/Dialog_User_000");
    const Ref<UIFriendListItem2> row = user->Find<UIFriendListItem2>("Prefab_List_Friend");
    // A friend's row is also given the scene's controller, while a bare profile is shown without
    // it.
    if (settings.friendData)
        row->SetData(settings.friendData, ctrl);
    else
        row->SetData(profile);
    user->Find<TextController>("Asset_Comment/Text_Dialog_Description")
        ->SetText(profile->PlayerMixiedData()->UserComment());
    panel->Find<TextController>("Asset_Base/Text_Dialog_Title")->SetText(settings.dialogTitle);
    Open();
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsUserWindow(Menu::SysDetailsUserWindow::Settings settings)
{
    // The settings are dropped on this path, so endCallBack is not called.
    if (IsOpenWindow())
        return {};
    return RunWindow<Menu::SysDetailsUserWindow>(Menu::ESysWindowType::DetailUser, std::move(settings));
}

} // namespace VQX::GameManager
