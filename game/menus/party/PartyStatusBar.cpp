/*
 * Finds the header's parts once in the constructor, then lets the levels set callbacks, texts and
 * page dots on them. Buttons may be missing from the scene, so each use tests them first, while
 * the texts, animators and dots must be there. The arrows and the list button are also shown or
 * hidden through their callbacks.
 */
#include "game/menus/party/PartyStatusBar.h"

#include "engine/animation/Animator.h"
#include "engine/base/Format.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/ui/icons/parts/Parts.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {
namespace {

using SoundDefine::ESECommonUI;

// Returns null when the path has no button; the methods that use the result allow for that.
Ref<ButtonController> TapButton(const Ref<GameObject>& parent, std::string_view path)
{
    const Ref<ButtonController> button = parent->Find<ButtonController>(path);
    if (button)
        button->SetPushCmnSEType(ESECommonUI::TapButton);
    return button;
}

void SetShownCallback(const Ref<ButtonController>& button, ButtonController::PushCallback callback)
{
    if (!button)
        return;
    // The callback has to be tested before the next line moves it away, as afterwards it no longer
    // tells whether one was given.
    button->GetGameObject()->SetActive(static_cast<bool>(callback));
    button->SetPushCallback(std::move(callback));
}

} // namespace

PartyStatusBar::PartyStatusBar(Ref<GameObject> top) : top_GO(std::move(top))
{
    mainTop_GO = top_GO->Find("anchor_main");
    pagerTop_GO = top_GO->Find("anchor_Pager");
    main_Animator = mainTop_GO->Find<Animator>("anim_main");
    pager_Animator = pagerTop_GO->Find<Animator>("anim_Pager");
    pagerActive_GO = pagerTop_GO->Find("anim_Pager/Asset_pager");
    pagerActive_GO->SetActive(false);

    // Neutral values until SetConbatPower, SetPagerSelect or UpDataStatusBarUI writes the real
    // ones.
    combatPower_Text = mainTop_GO->Find<TextController>("anim_main/Asset_head/Image_head/Text_power");
    combatPower_Text->SetText("0");
    partyName_Text = mainTop_GO->Find<TextController>("anim_main/Asset_head/Image_head/Image_TextBase/Text_labelTitle");
    partyName_Text->SetText("");

    const Ref<GameObject> head = main_Animator->GetGameObject()->Find("Asset_head");
    home_Button = TapButton(head, "Button_home");
    back_Button = TapButton(head, "Button_Back");
    partyChangeLeft_Button = TapButton(head, "Button_page_Left");
    partyChangeRight_Button = TapButton(head, "Button_page_Right");
    partyList_Button = TapButton(head, "Button_List");

    // The index is padded to two digits, so index 3 looks up Pagers/Pager03/onBase. What is kept
    // is the part that marks the selected page, not the whole dot, which is its parent.
    for (int index = 0; index < std::ssize(pagerIcon_GO); ++index)
        pagerIcon_GO[index] = pagerActive_GO->Find(Format("Pagers/Pager{0:00}/onBase", index));
}

// Acts only for the defence party, which has a fixed name and no presets to step through. It has
// to come after the other setters: SetPagerSelect would overwrite the name, and a callback given
// to an arrow or the list would show that button again.
void PartyStatusBar::UpDataStatusBarUI(EMenuPartyMode mode)
{
    if (mode != EMenuPartyMode::PvE_Defense)
        return;
    partyName_Text->SetText(DEFENSE_DECK_NAME);
    for (const Ref<GameObject>& dot : pagerIcon_GO)
        dot->Parent()->SetActive(false);
    for (const Ref<ButtonController>& button : {partyList_Button, partyChangeLeft_Button, partyChangeRight_Button}) {
        if (button)
            button->GetGameObject()->SetActive(false);
    }
}

void PartyStatusBar::SetHomeButtonCallback(PushCallback callback)
{
    if (home_Button)
        home_Button->SetPushCallback(std::move(callback));
}

void PartyStatusBar::SetBackButtonCallback(PushCallback callback)
{
    if (back_Button)
        back_Button->SetPushCallback(std::move(callback));
}

void PartyStatusBar::SetPartyChangeButtonLeftCallback(PushCallback callback)
{
    SetShownCallback(partyChangeLeft_Button, std::move(callback));
}

void PartyStatusBar::SetPartyChangeButtonRightCallback(PushCallback callback)
{
    SetShownCallback(partyChangeRight_Button, std::move(callback));
}

void PartyStatusBar::SetPartyListButtonCallback(PushCallback callback)
{
    SetShownCallback(partyList_Button, std::move(callback));
}

// Takes an index from 0 but shows a number from 1: index 4 lights the fifth dot and ends the name
// in 5. An index outside the array leaves each dot unlit.
void PartyStatusBar::SetPagerSelect(int presetIndex)
{
    for (int index = 0; index < std::ssize(pagerIcon_GO); ++index)
        pagerIcon_GO[index]->SetActive(index == presetIndex);
    partyName_Text->SetText(Parts::MenuText(PARTY_NAME_TEMPLATE_TEXT_ID) + std::to_string(presetIndex + 1));
}

void PartyStatusBar::SetConbatPower(int combatPower)
{
    combatPower_Text->SetText(std::to_string(combatPower));
}

Task PartyStatusBar::PagerActive(bool isShown)
{
    // A pager already in the wanted state returns at once and plays nothing.
    if (pagerActive_GO->IsActiveSelf() == isShown)
        co_return;
    // The object must be active while either animation plays, so hiding switches it off only after
    // the wait below.
    pagerActive_GO->SetActive(true);
    co_await TriggerAndWait(pager_Animator, PAGER_ANIM_LIST[isShown ? 0 : 1]);
    pagerActive_GO->SetActive(isShown);
}

// Changes only whether the buttons react, not whether they are shown, so hidden ones are included.
void PartyStatusBar::SetInputEnable(bool isEnabled)
{
    for (const Ref<ButtonController>& button :
         {home_Button, back_Button, partyChangeLeft_Button, partyChangeRight_Button, partyList_Button}) {
        if (button)
            button->SetEnable(isEnabled);
    }
}

} // namespace VQX::Menu
