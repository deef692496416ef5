#pragma once

#include "engine/base/Outcome.h"
#include "game/core/define/HomeTypes.h"
#include "game/core/define/MenuType.h"
#include "game/menus/home/HideUITimer.h"
#include "game/menus/home/MessageWindowItem.h"
#include "game/resources/ResourceLoader.h"
#include "game/ui/menu/MenuScene.h"
#include "game/ui/menu/ScreenPrefetch.h"

#include <optional>

namespace Engine {
class Animator;
class CanvasGroup;
} // namespace Engine

namespace VQX {
class ImageController;
class UIUnitHomeGfx;
} // namespace VQX

namespace VQX::Menu {

// The screen on which the login ends: the player's favourite, who answers a touch, and the ways to the main menus.
class MenuHome : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;

    // What the screen loads as it starts, for the title to load while it fades away.
    static std::vector<Menu::PrefetchedAsset> AssetsToPrefetch();

    // From the start-up until the arrival is over, which is never when a tutorial or a story takes the screen.
    bool IsOpenProcess() const override { return isOpenProcess; }

protected:
    void OnCreate() override;
    void OnUpdate() override;

private:
    using Result = Outcome<ContactResult>;

    void SetUpNoticeButton();
    void SetUpCharacter();
    void SetUpLargeButtons();
    void SetUpMenuBar();
    void CollectHideUIList();
    void SetInputEnable(bool isEnabled);

    // Start-up
    Task ContactServer(Result result);
    Task LoadVoiceBanks(Result result);
    Task LoadCharacter();
    void ShowEventBalloon();
    void EndStartUp(const ContactResult& result);

    // Arrival
    Task StartEvent();
    Task WaitForTutorial();
    bool StartForcedStory();
    void FinishArrival();

    void _playEventVoice(GameDefine::EHomeVoiceEventTiming timing);
    void UpdateIdleVoice();
    void UpdateButtonLock();
    void HideUIUpdate();
    void ShowInterface(float alpha, bool takesTouches);

    void OnPushLargeButton(MenuDefine::EMenuType destination);
    void OnCharacterDown();
    void OnCharacterPush();
    void _pushBannerButton();

    Ref<Animator> top_Animator;
    Ref<UIUnitHomeGfx> unitHomeGfx;
    Ref<ImageController> questButtonEvent_Image;
    std::optional<MessageWindowItem> message_Window;
    ResourceLoader resourceLoader; // of the voice banks

    bool isOpenProcess = false;
    bool isStartEvent = false;
    bool playVoiceEvent = false;
    float voiceEventPassageTime = 0;

    bool nowButtonPush = false;
    int lockedFrames = 0;

    HideUITimer hideTimer;
    std::vector<Ref<CanvasGroup>> hideUIList;
    bool isWakingTouch = false; // the touch on the character began while the interface was away
};

} // namespace VQX::Menu
