/*
 * Shows one member of another player's party on a read-only page, which the switch button turns
 * between the skills and the rest. OnCreate finds the two animators, binds the page and wires its
 * switch; Open fills the page and starts the entrance. Closing runs on the lobby and hides the
 * window only when both exit clips are over. The animators and the decision button may be absent
 * from the scene, so the code here tests them before it uses them.
 */
#include "game/menus/raid/windows/MulitRaidPartyUnitWindow.h"

#include "engine/animation/Animator.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {

VQX_COMPONENT(MulitRaidPartyUnitWindow, "VQX.Menu.MulitRaidPartyUnitWindow");

namespace {

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* ButtonsPath = "anchor_buttonSets/anim_buttonSets";
constexpr const char* MainIn = "FOR_TOP_MAIN_IN";
constexpr const char* MainOut = "FOR_TOP_MAIN_OUT";
constexpr const char* ButtonIn = "FOR_TOP_BUTTON_IN";
constexpr const char* ButtonOut = "FOR_TOP_BUTTON_OUT";
constexpr const char* ButtonStay = "FOR_TOP_BUTTON_STAY";

} // namespace

void MulitRaidPartyUnitWindow::OnCreate()
{
    MulitRaidPartyBase::OnCreate();
    if (std::exchange(isAwake, true))
        return;
    mainAnimator = Find<Animator>(MainPath);
    buttonAnimator = Find<Animator>(ButtonsPath);
    for (const Ref<Animator>& animator : {mainAnimator, buttonAnimator})
        if (animator)
            animator->SetEnabled(true);
    if (buttonAnimator && buttonAnimator->HasState(ButtonStay))
        buttonAnimator->Play(ButtonStay);
    // The window registers no input groups: the lobby's switch holds the input meanwhile.
    canvasGroupList.clear();
    if (const Ref<GameObject> decide = Find(std::string(ButtonsPath) + "/BUTTON_decision"))
        decide->SetActive(false);
    page.Bind(GetGameObject());
    // The button comes from the page, so the page must be bound first.
    if (const Ref<ButtonController> pageSwitch = page.SwitchButton()) {
        pageSwitch->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
        pageSwitch->SetPushCallback(Bind(this, &MulitRaidPartyUnitWindow::OnSwitch));
    }
}

// The option is the member's index; anything below 0 shows the first.
void MulitRaidPartyUnitWindow::Open(std::shared_ptr<UserPartyData> party, int option)
{
    MulitRaidPartyBase::Open(nullptr, -1);
    isOpen = isReady = true;
    // The page object outlives a visit, so the skill page left open last time is turned back
    // before the new member is shown.
    page.SetSkillPage(false);
    // An option of -1, which stands for no member, becomes 0, while 2 stays 2.
    page.Show(party, std::max(option, 0), boostEffectMasters);
    Start(Opening());
}

Task MulitRaidPartyUnitWindow::Opening()
{
    // The title's entrance is awaited, so the buttons and the main part start only after it.
    co_await MenuTitleAnimation::inAnim(GetGameObject());
    if (buttonAnimator)
        buttonAnimator->Play(ButtonIn);
    if (mainAnimator)
        mainAnimator->Play(MainIn);
    isReady = false;
}

void MulitRaidPartyUnitWindow::Close()
{
    isReady = true;
    // The lobby runs the closing: this window's own tasks stop as it hides.
    if (parentMenu)
        parentMenu->Start(Closing());
}

Task MulitRaidPartyUnitWindow::Closing()
{
    if (mainAnimator)
        mainAnimator->SetTrigger(MainOut);
    // A trigger only asks for the change of state, so the exit has to begin before its end can be
    // waited for; the buttons leave once the main part has started.
    co_await WaitForAnimatorPlayStart(mainAnimator, MainOut);
    if (buttonAnimator)
        buttonAnimator->SetTrigger(ButtonOut);
    // Not awaited: the two clips below alone decide how long the closing takes.
    MenuTitleAnimation::outAnim(GetGameObject());
    co_await WaitForAnimatorPlayEnd(mainAnimator, MainOut);
    // With both ends awaited, the longer clip sets the moment of hiding.
    co_await WaitForAnimatorPlayEnd(buttonAnimator, ButtonOut);
    MulitRaidPartyBase::Close();
    isOpen = isReady = false;
}

void MulitRaidPartyUnitWindow::OnSwitch()
{
    page.SetSkillPage(!page.IsSkillPage());
}

} // namespace VQX::Menu
