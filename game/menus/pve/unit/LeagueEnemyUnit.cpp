/*
 * Runs the screen that shows one unit of a league opponent's party. OnCreate finds the animators
 * and gives the buttons their callbacks, and StartUp then takes the chosen party and member index
 * from the league's controller and hands them to the page, which does the drawing. Two guards hold
 * back input: BlockInput shuts the league's input while the screen starts up, and nowClick refuses
 * a second press soon after an accepted one. OnUpdate works the second guard only once StartUp has
 * set nowStart.
 */
#include "game/menus/pve/unit/LeagueEnemyUnit.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Time.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/profile/UserPlayerMixedData.h"
#include "game/data/records/league/UserPartyPvESack.h"
#include "game/data/records/league/UserProfilePvESack.h"
#include "game/menus/pve/LeagueControler.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/MenuTitleAnimation.h"
#include "game/ui/menu/StatusBarTypes.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

#include <stdexcept>

namespace VQX::Menu {

VQX_COMPONENT(PvEEnemyUnit, "VQX.Menu.PvEEnemyUnit");
VQX_COMPONENT(NewPvEEnemyUnit, "VQX.Menu.NewPvEEnemyUnit");

namespace {

constexpr const char* MainPath = "anchor_main/anim_main";
constexpr const char* ButtonsPath = "anchor_buttonSets/anim_buttonSets";
constexpr int NoSound = -1;
constexpr const char* ButtonStayState = "FOR_TOP_BUTTON_STAY";

} // namespace

// Throws when no league controller is found, so callers can use the reference without a test.
// LeagueDialog, by contrast, lets a missing league pass in silence.
LeagueControler& LeagueEnemyUnit::League() const
{
    LeagueControler* league = LeagueControlerOf(*this);
    if (!league)
        throw std::logic_error("a league's unit detail outside a league");
    return *league;
}

void LeagueEnemyUnit::BlockInput(bool isBlocked)
{
    // The flag is turned round because rayCast is told whether input may pass. The object's name
    // marks whose block it is, so blocking and unblocking must use the same name.
    League().rayCast(std::string(GetGameObject()->Name()), !isBlocked);
}

bool LeagueEnemyUnit::TakeTouch()
{
    if (nowClick)
        return false;
    nowClick = true;
    return true;
}

void LeagueEnemyUnit::OnCreate()
{
    // Starts locked: until StartUp sets nowStart nothing runs the lock down, so a press before
    // then is refused.
    nowClick = true;
    MenuScene::OnCreate();
    top_Animator = Find<Animator>(MainPath);
    topBtn_Animator = Find<Animator>(ButtonsPath);
    for (const Ref<Animator>& animator : {top_Animator, topBtn_Animator}) {
        if (animator)
            animator->SetEnabled(true);
    }
    // The buttons wait hidden where the theme's screens have such a state.
    if (topBtn_Animator && topBtn_Animator->HasState(ButtonStayState))
        topBtn_Animator->Play(ButtonStayState);
    if (const auto decide = Find<ButtonController>(std::string(ButtonsPath) + "/BUTTON_decision/BUTTON_DECIDE")) {
        decide->SetPushCmnSEType(SoundDefine::ESECommonUI::TapButton);
        decide->SetPushCallback(Bind(this, &LeagueEnemyUnit::_pushMainUnitSelect));
    }
    page.Bind(GetGameObject());
    if (const Ref<ButtonController> pageSwitch = page.SwitchButton()) {
        pageSwitch->SetPushCmnSEType(SoundDefine::ESECommonUI::ChangeTab);
        pageSwitch->SetPushCallback(Bind(this, &LeagueEnemyUnit::PushSwitch));
    }
    // The unit's icon and picture keep the touch, and take no press.
    if (const Ref<ButtonController> button = page.MainIcon() ? page.MainIcon()->Button() : nullptr) {
        button->SetPushCallback(Bind(this, &LeagueEnemyUnit::_pushMainUnitSelect));
        button->SetPushCmnSEType(static_cast<SoundDefine::ESECommonUI>(NoSound));
    }
    if (const Ref<ButtonController> cut = page.CutInButton())
        cut->SetPushCallback(Bind(this, &LeagueEnemyUnit::_pushMainUnitSelect));
}

Task LeagueEnemyUnit::StartUp(SceneArgs arguments)
{
    BlockInput(true);
    co_await MenuScene::StartUp(arguments);
    PveParty = League().SelectPveParty();
    // Without a party the page still gets its call, with null, and shows its empty look.
    const auto party = PveParty ? PveParty->PartyData() : nullptr;
    const int index = League().SelectPvePartyUnit();
    page.Show(party, index);
    // Also sets the switch's label, so it has to run even though the parameter page is the first
    // one anyway.
    page.SetSkillPage(false);
    if (ctrl) {
        ctrl->statusBarModeChange(StatusType::PvE_EnemyPlayer);
        const auto& profile = PveParty ? PveParty->PvE_Profile() : nullptr;
        const auto& player = profile ? profile->PlayerMixedData() : nullptr;
        // Name and power fall back separately: a missing profile gives an empty name, a missing
        // party gives a power of 0.
        ctrl->statusBarSetPVEData(player ? player->UserName() : std::string(), party ? party->CalcCombatPower() : 0);
    }
    // Set before the wait, so that the touch lock is already being worked while the league's input
    // is still blocked.
    nowStart = true;
    co_await WaitSeconds(SettleSeconds);
    co_await OpenAnimation();
    BlockInput(false);
}

// The unit's icon and picture only take the touch.
void LeagueEnemyUnit::_pushMainUnitSelect(const std::string&, const std::string&)
{
    // The result is dropped on purpose: the press does nothing but take the lock, which also holds
    // back the page switch for that moment.
    TakeTouch();
}

void LeagueEnemyUnit::PushSwitch()
{
    if (!TakeTouch())
        return;
    page.SetSkillPage(!page.IsSkillPage());
}

void LeagueEnemyUnit::OnUpdate()
{
    if (nowStart)
        RunTouchLock(nowClick, timer, HoldSeconds);
}

Task LeagueEnemyUnit::OpenAnimation()
{
    // Only the title's animation is waited for. The buttons and the main part are started after it
    // and play on while StartUp goes on to open the input.
    co_await MenuTitleAnimation::inAnim(GetGameObject());
    if (topBtn_Animator)
        topBtn_Animator->Play(BUTTON_ANIM_HASH[0]);
    if (top_Animator)
        top_Animator->Play(TOP_ANIM_HASH[0]);
}

Task LeagueEnemyUnit::CloseAnimation()
{
    if (top_Animator)
        top_Animator->SetTrigger(TOP_ANIM_HASH[1]);
    // The buttons leave only once the main part has begun its way out. The title's animation is
    // started without a wait, and the task ends when both animators have finished their closing
    // states.
    co_await WaitForAnimatorPlayStart(top_Animator, TOP_ANIM_HASH[1]);
    if (topBtn_Animator)
        topBtn_Animator->SetTrigger(BUTTON_ANIM_HASH[1]);
    MenuTitleAnimation::outAnim(GetGameObject());
    co_await WaitForAnimatorPlayEnd(top_Animator, TOP_ANIM_HASH[1]);
    co_await WaitForAnimatorPlayEnd(topBtn_Animator, BUTTON_ANIM_HASH[1]);
}

} // namespace VQX::Menu
