#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <vector>

namespace Engine {
class Animator;
}

namespace VQX {
class ButtonController;
class TextController;
class UIIconLoader;
class UserPresentData;
class UserRewardData;
} // namespace VQX

namespace VQX::Menu {

// The prizes of one box-gacha draw: closed panels that open one after another, the featured ones with their own
// animation and sound. Skip opens the rest at once; Close appears when all are open.
class UIGachaBoxWindow : public SysCmnDialogWindow {
public:
    static constexpr const char* SE_BankName = "SE_GACHA";
    static constexpr float FirstOpenDelaySeconds = 1.0f;
    static constexpr float OpenIntervalSeconds = 0.2f;

    struct ItemUIData {
        Ref<GameObject> top_GO;
        Ref<GameObject> top_ResizeGO;
        Ref<GameObject> Icon_GO;
        Ref<GameObject> Panel_GO;
        Ref<Animator> TopAnimator;
        Ref<TextController> num_text;
        Ref<UIIconLoader> iconLoader;
        Ref<GameObject> special_item;
        bool IsSpecial = false;
    };

    // The list's scene holds this window, so the list runs these: the first time it opens it, and as it cleans up.
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    bool IsStartedUp() const { return isBankRegistered; }

    // `resetList` holds the box's featured rewards: a present of the same content and count is shown as one.
    void Open(const RecordList<UserPresentData>& presents, const RecordList<UserRewardData>& resetList);
    // Whether every prize has been opened.
    bool IsAllOpen() const { return openedNum >= static_cast<int>(itemUIList.size()) && !opening; }
    const std::vector<ItemUIData>& Items() const { return itemUIList; }

protected:
    void OnCreate() override;

private:
    void FindParts();
    void ClearItems();
    void AddItem(const UserPresentData& present, const RecordList<UserRewardData>& resetList);
    Task OpenItems();
    void OpenItem(ItemUIData& item);
    void _close();

    Ref<GameObject> Asset_Base;
    Ref<GameObject> itemGOList;
    Ref<GameObject> content;
    Ref<GameObject> itemFace;
    Ref<ButtonController> skip_Button;
    Ref<ButtonController> close_Button;
    RecordList<UserPresentData> GachaData;
    bool _skopbtn_flag = false;
    std::vector<ItemUIData> itemUIList;
    int openedNum = 0;
    TaskHandle opening;
    bool isBankRegistered = false;
};

} // namespace VQX::Menu
