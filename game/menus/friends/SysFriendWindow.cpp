#include "game/menus/friends/SysFriendWindow.h"

#include "game/data/player/profile/UserFriendSack.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/player/profile/UserProfileData.h"
#include "game/ui/icons/players/UIFriendListItem2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

void SysFriendWindow::AwakeParts(std::string_view widgetPath)
{
    if (std::exchange(isAwake, true))
        return;
    windowTop = GetGameObject();
    panel = Find(SysCmnDialogWindow::BodyPath);
    friendItem = panel->Find<UIFriendListItem2>(fmt::format("{}/Prefab_List_Friend", widgetPath));
    textComment = panel->Find<TextController>(fmt::format("{}/Asset_Comment/Text_Dialog_Description", widgetPath));
    dialogTitle = panel->Find<TextController>(SysCmnDialogWindow::TitlePath);
}

void SysFriendWindow::ShowUser(const std::shared_ptr<UserFriendData>& friendEntry,
                               const std::shared_ptr<UserProfileData>& profile)
{
    friendData = friendEntry;
    profileData = profile;
    const std::shared_ptr<UserProfileData> shown = friendEntry ? friendEntry->Profile() : profile;
    if (friendEntry)
        friendItem->SetData(friendEntry, ctrl ? ctrl : MenuSceneCtrl::Instance());
    else
        friendItem->SetData(profile);
    const auto& player = shown ? shown->PlayerMixiedData() : nullptr;
    textComment->SetText(player ? player->UserComment() : "");
}

void SysFriendWindow::BindLabelledButton(std::string_view path, std::string label, SoundDefine::ESECommonUI sound)
{
    const Ref<ButtonController> button = panel->Find<ButtonController>(path);
    button->SetLabel(std::move(label));
    button->SetPushCmnSEType(sound);
    button->SetPushCallback(
        [window = Ref(this)](const std::string&, const std::string& pushed) { window->PushButton(pushed); });
}

void SysFriendWindow::SetTitle(const std::string& title)
{
    dialogTitle->SetText(title);
}

void SysFriendWindow::ShowButtonView(std::string_view shown, std::initializer_list<std::string_view> hidden) const
{
    for (const std::string_view path : hidden)
        panel->Find(path)->SetActive(false);
    panel->Find(shown)->SetActive(true);
}

void SysFriendWindow::PushButton(const std::string& label)
{
    if (label.empty())
        return;
    endCallBackEXParam.push_back(label);
    OnButton(label);
}

void SysFriendWindow::OnUpdate()
{
    SysWindow::OnUpdate();
    if (IsEnding())
        Finish();
}

void SysFriendWindow::Finish()
{
    if (endCallBack)
        endCallBack();
    if (endCallBackEX)
        endCallBackEX(endCallBackEXParam);
    SetEnd(true);
    windowTop->SetActive(false);
    endCallBackEXParam.clear();
}

} // namespace VQX::Menu
