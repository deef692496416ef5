#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/resources/sound/SoundDefine.h"
#include "game/ui/menu/windows/SysWindow.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace VQX {
class TextController;
class UIFriendListItem2;
} // namespace VQX

namespace VQX::Menu {

// The base of the windows in which the player answers about another player: the one that ends a friendship and the
// one that answers a request. A press ends the window on the next frame; then it reports, once, first plainly and then
// with the labels of every button pressed since it opened. Both are only the answer: the caller talks to the server.
class SysFriendWindow : public SysWindow {
public:
    using EndCallBack = std::function<void()>;
    using EndCallBackEX = std::function<void(const std::vector<std::string>& labels)>;

protected:
    // Finds the parts under the window's body, in the widget of the player's row and comment. Once only.
    void AwakeParts(std::string_view widgetPath);
    // Shows the entry, or without one the profile, in the row and the comment.
    void ShowUser(const std::shared_ptr<UserFriendData>& friendEntry, const std::shared_ptr<UserProfileData>& profile);
    void BindLabelledButton(std::string_view path, std::string label, SoundDefine::ESECommonUI sound);
    // Shows only the group of buttons at that path of the body.
    void ShowButtonView(std::string_view shown, std::initializer_list<std::string_view> hidden) const;
    // Takes what every friend window's settings hold: the callbacks, the player shown and the title.
    template <class Settings>
    void TakeCommonSettings(Settings& settings)
    {
        endCallBack = std::move(settings.endCallBack);
        endCallBackEX = std::move(settings.endCallBackEX);
        ShowUser(settings.friendData, settings.profileData);
        SetTitle(settings.dialogTitle);
    }

    // Called with the label of each press.
    virtual void OnButton(const std::string& label) = 0;
    // Called once a frame until it says that the window ends.
    virtual bool IsEnding() = 0;

    void OnUpdate() override;

    Ref<GameObject> windowTop;
    Ref<GameObject> panel;
    Ref<TextController> dialogTitle;
    Ref<TextController> textComment;
    Ref<UIFriendListItem2> friendItem;
    std::shared_ptr<UserFriendData> friendData;
    std::shared_ptr<UserProfileData> profileData;
    EndCallBack endCallBack;
    EndCallBackEX endCallBackEX;

private:
    void SetTitle(const std::string& title);
    void PushButton(const std::string& label);
    // Reports, marks the window ended and hides it, which also stops its frame step.
    void Finish();

    std::vector<std::string> endCallBackEXParam;
    bool isAwake = false;
};

} // namespace VQX::Menu
