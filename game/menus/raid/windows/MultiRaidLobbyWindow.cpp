/*
 * Fades a raid lobby window out while the lobby's viewer shows a player's party, and back in when
 * that viewer ends. BindFadeGroups has to run first, since the fade and the input switch both work
 * on the canvas groups it collects. ShowFetchedParty either hands the party to the lobby and fades
 * the window out, or closes the window on an error. The callback it leaves with the lobby starts
 * the way back.
 */
#include "game/menus/raid/windows/MultiRaidLobbyWindow.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/Time.h"
#include "game/core/run/ContactResult.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <algorithm>

namespace VQX::Menu {

void MultiRaidLobbyWindow::BindFadeGroups()
{
    for (const Ref<GameObject>& child : GetGameObject()->Children())
        topCanvasGroupList.push_back(child->GetOrAddComponent<CanvasGroup>());
}

Ref<ButtonController> MultiRaidLobbyWindow::BindCloseButton(const Ref<GameObject>& main)
{
    const Ref<ButtonController> button = main->Find<ButtonController>("Btn_Close");
    button->SetPushCmnSEType(SoundDefine::ESECommonUI::CloseWindow);
    button->SetPushCallback(
        Bind(this, [](MultiRaidLobbyWindow& window, const std::string&, const std::string&) { window.Close(); }));
    return button;
}

void MultiRaidLobbyWindow::ShowFetchedParty(MenuMultiRaidMain& lobby, const ContactResult& result,
                                            std::shared_ptr<UserPartyData> party)
{
    // Only the two return actions ask something of the lobby; another error just closes the
    // window.
    if (result.IsError()) {
        if (result.errorAction == GameDefine::VQXErrorAction::ReturnTitle)
            lobby.RequestReturnTitle();
        else if (result.errorAction == GameDefine::VQXErrorAction::ReturnHome)
            lobby.RequestReturnHome();
        SetInputEnable(true);
        Close();
        return;
    }
    // Back from the viewer, the lobby holds still again under this window.
    lobby.partyEndCallBack = Bind(
        this,
        [](MultiRaidLobbyWindow& window, const Ref<MenuMultiRaidMain>& raid) {
            window.SetWindowEnable(true);
            if (raid)
                raid->partyEndCallBack = nullptr;
            MenuSceneCtrl::Instance()->SetStep(MenuSceneCtrl::EStep::Dialog_Open);
        },
        Ref<MenuMultiRaidMain>(&lobby));
    lobby.ChangePartyWindow(MenuMultiRaidMain::PartyWindowType::Party, std::move(party));
    SetWindowEnable(false);
}

void MultiRaidLobbyWindow::SetWindowEnable(bool isShown)
{
    // Needed for a fade-out too: only alpha and raycasts change, so the object stays active at
    // alpha 0 until the window returns.
    GetGameObject()->SetActive(true);
    Start(CoroutineWindowEnable(isShown));
}

Task MultiRaidLobbyWindow::CoroutineWindowEnable(bool isShown)
{
    // Touches stop before the first frame of a fade-out, not after it, so nothing can be pressed
    // on a window that is leaving.
    if (!isShown)
        SetInputEnable(false);
    float elapsed = 0;
    while (elapsed < FadeSeconds) {
        co_await NextFrame();
        elapsed += Time::Delta();
        // Clamped because the last frame overshoots: 0.29 plus a frame of 0.02 gives 0.31 / 0.3 =
        // 1.03, which would take a fade-out's alpha below 0.
        const float progress = std::clamp(elapsed / FadeSeconds, 0.0f, 1.0f);
        for (const auto& group : topCanvasGroupList)
            group->SetAlpha(isShown ? progress : 1 - progress);
    }
    for (const auto& group : topCanvasGroupList)
        group->SetAlpha(isShown ? 1.0f : 0.0f);
    SetInputEnable(isShown);
}

void MultiRaidLobbyWindow::SetInputEnable(bool isEnabled)
{
    for (const auto& group : topCanvasGroupList)
        group->SetBlocksRaycasts(isEnabled);
}

} // namespace VQX::Menu
