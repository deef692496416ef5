#pragma once

#include "engine/base/Event.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

namespace VQX {
class ImageAssetController;
class TextController;
class TextEx;
} // namespace VQX

namespace VQX::Menu {

// Tells that a quest needs more stamina, or more of an item, than the player holds, and asks whether to recover the
// stamina. The league's stamina can be recovered only so often a day: with none left, the dialog only closes. The
// stamina held follows the meter while the dialog waits, and once it covers the need the dialog only closes.
class SysCmnQuestShortageWindow : public SysCmnDialogWindow {
public:
    enum class ETarget { QuestStamina, PvEStamina, RaidStamina, Item };

    struct Result {
        bool isCancel = false;

        void Clear() { isCancel = false; }
    };

    using EndCallback = std::function<void(Result)>;

    struct Settings {
        ETarget compareTarget = ETarget::QuestStamina;
        std::string itemMasterID;
        int needNum = 0;
        int recoveryStaminaCountNow = 0;  // recoveries used today
        int recoveryStaminaCountMax = -1; // a day's recoveries; negative for no limit
        EndCallback endCallBack;

        // Keeps the target.
        void Clear();
    };

    void Set(Settings settings);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    // What the dialog says and offers, worked out from the settings.
    struct Wording;

    void Show(const Wording& wording) const;
    void ShowDailyCount(const Settings& settings) const;
    void ShowIcons(const Settings& settings) const;
    void FollowHeldStamina(ETarget target);
    void ShowHeldStamina(int held);
    void ShowHeldAmount(int held) const;
    void OnPush(PUSH_BUTTON button);

    Ref<TextController> nowItemNum_Text;
    Ref<TextController> needItemNum_Text;
    Ref<ImageAssetController> nowItemIcon_Image;
    Ref<ImageAssetController> needItemIcon_Image;
    Ref<GameObject> limitUseNum_GO;
    Ref<TextEx> limitLeftValue;
    Ref<TextEx> limitRightValue;
    Ref<GameObject> subBody_GO;
    Settings shown; // without its callback
    bool showsCovered = false;
    Subscription playerSubscription{};
    EndCallback endCallBack;
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateQuestShotageWindow(Menu::SysCmnQuestShortageWindow::Settings settings);

} // namespace VQX::GameManager
