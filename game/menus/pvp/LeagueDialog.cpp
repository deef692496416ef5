/*
 * Gives the league's dialogs a common opening, touch lock and way out. The window is held out of
 * sight from its creation until OpenWhenShown plays its entrance, while GiveUp closes a dialog
 * that got no data. A press counts only when TakeTouch accepts it, and OnUpdate works that lock
 * only after nowStart is set.
 */
#include "game/menus/pvp/LeagueDialog.h"

#include "engine/animation/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/menus/pve/LeagueControler.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/ui/menu/Entrance.h"
#include "game/ui/menu/MenuSceneCtrl.h"

namespace VQX::Menu {

namespace {

constexpr const char* OpenState = "Open";

} // namespace

// The window is loaded shown, and would come in before the data that it fetches in its start-up: it waits out of sight.
void LeagueDialog::OnCreate()
{
    nowClick = true;
    SysCmnDialogWindow::OnCreate();
    Entrance::Hold(BodyAnimator(), OpenState);
}

void LeagueDialog::OnUpdate()
{
    SysCmnDialogWindow::OnUpdate();
    if (nowStart)
        RunTouchLock(nowClick, timer, HoldSeconds);
}

void LeagueDialog::Block(bool isBlocked)
{
    // Outside a league there is nothing to block, and the call does nothing.
    if (LeagueControler* league = LeagueControlerOf(*this))
        league->rayCast(SenderName(), !isBlocked);
}

bool LeagueDialog::TakeTouch()
{
    if (nowClick)
        return false;
    nowClick = true;
    return true;
}

Task LeagueDialog::OpenWhenShown()
{
    co_await NextFrame();
    Open();
    ComeIn();
    if (const Ref<GameObject> main = Find("anchor_main"))
        main->GetTransform()->SetLocalPosition(Vector3{0});
    // From here on the lock is worked in OnUpdate; before this TakeTouch refuses each press.
    nowStart = true;
    co_await WaitSeconds(SettleSeconds);
    Block(false);
}

void LeagueDialog::ComeIn() const
{
    Entrance::Play(BodyAnimator(), OpenState);
}

Ref<Animator> LeagueDialog::BodyAnimator() const
{
    const Ref<GameObject> body = Body();
    return body ? body->GetComponent<Animator>() : nullptr;
}

Task LeagueDialog::GiveUp()
{
    // The block goes first, since this path never reaches OpenWhenShown, which would lift it.
    Block(false);
    co_await WaitWhile([self = Ref<LeagueDialog>(this)] {
        // If the dialog or its league is gone the condition turns false, so the wait ends rather
        // than running on for nothing.
        const LeagueControler* league = self ? LeagueControlerOf(*self) : nullptr;
        return league && league->NowSceneChange();
    });
    // On the way back to the title the league's mode and the window are left alone.
    if (ctrl && ctrl->IsRequestReturnTitle())
        co_return;
    if (LeagueControler* league = LeagueControlerOf(*this))
        league->SetNextMode(static_cast<int>(LeagueMode::MAIN));
    Close(false);
}

} // namespace VQX::Menu
