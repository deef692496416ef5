#pragma once

#include "game/menus/party/PartySettings.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <array>

namespace Engine {
class Animator;
} // namespace Engine

namespace VQX {
class TextController;
} // namespace VQX

namespace VQX::Menu {

// The party menu's own header over its levels: home, back, the preset arrows and list, the page dots of the ten
// presets, the preset's name and its combat power. Each level sets the buttons it uses.
class PartyStatusBar {
public:
    using PushCallback = ButtonController::PushCallback;

    static constexpr const char* PAGER_ANIM_LIST[] = {"CMN_PAGER_IN", "CMN_PAGER_OUT"};
    static constexpr const char* PARTY_NAME_TEMPLATE_TEXT_ID = "PARTY_NAME_TEMPLATE";
    static constexpr const char* DEFENSE_DECK_NAME = "防衛部隊";

    PartyStatusBar() = default;
    explicit PartyStatusBar(Ref<GameObject> top);

    void UpDataStatusBarUI(EMenuPartyMode mode);
    void SetHomeButtonCallback(PushCallback callback);
    void SetBackButtonCallback(PushCallback callback);
    // These show their button exactly when they are given a callback.
    void SetPartyChangeButtonLeftCallback(PushCallback callback);
    void SetPartyChangeButtonRightCallback(PushCallback callback);
    void SetPartyListButtonCallback(PushCallback callback);
    void SetPagerSelect(int presetIndex);
    void SetConbatPower(int combatPower);
    Task PagerActive(bool isShown);

    Ref<ButtonController> BackButton() const { return back_Button; }
    Ref<ButtonController> HomeButton() const { return home_Button; }
    void SetInputEnable(bool isEnabled);

private:
    Ref<GameObject> top_GO;
    Ref<GameObject> mainTop_GO;
    Ref<GameObject> pagerTop_GO;
    Ref<GameObject> pagerActive_GO;
    Ref<Animator> main_Animator;
    Ref<Animator> pager_Animator;
    Ref<ButtonController> home_Button;
    Ref<ButtonController> back_Button;
    Ref<ButtonController> partyChangeLeft_Button;
    Ref<ButtonController> partyChangeRight_Button;
    Ref<ButtonController> partyList_Button;
    std::array<Ref<GameObject>, GameDefine::PARTY_MAIN_PRESET_MAX> pagerIcon_GO;
    Ref<TextController> partyName_Text;
    Ref<TextController> combatPower_Text;
};

} // namespace VQX::Menu
