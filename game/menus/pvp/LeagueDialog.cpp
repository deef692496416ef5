#include "game/menus/pvp/LeagueDialog.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/menus/pve/LeagueControler.h"
#include "game/menus/pve/LeagueParts.h"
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
    if (const Ref<GameObject> body = Body()) {
        if (const Ref<Animator> animator = body->GetComponent<Animator>())
            animator->SetEnabled(false);
        if (const Ref<CanvasGroup> group = body->GetComponent<CanvasGroup>())
            group->SetAlpha(0);
    }
}

void LeagueDialog::OnUpdate()
{
    SysCmnDialogWindow::OnUpdate();
    if (nowStart)
        RunTouchLock(nowClick, timer, HoldSeconds);
}

void LeagueDialog::Block(bool isBlocked)
{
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
    nowStart = true;
    co_await WaitSeconds(SettleSeconds);
    Block(false);
}

void LeagueDialog::ComeIn() const
{
    const Ref<GameObject> body = Body();
    const Ref<Animator> animator = body ? body->GetComponent<Animator>() : Ref<Animator>();
    if (animator && animator->HasState(OpenState)) {
        animator->SetEnabled(true);
        animator->Play(OpenState, 0, 0);
    } else if (const Ref<CanvasGroup> group = body ? body->GetComponent<CanvasGroup>() : Ref<CanvasGroup>()) {
        group->SetAlpha(1);
    }
}

Task LeagueDialog::GiveUp()
{
    Block(false);
    co_await WaitWhile([self = Ref<LeagueDialog>(this)] {
        const LeagueControler* league = self ? LeagueControlerOf(*self) : nullptr;
        return league && league->NowSceneChange();
    });
    if (ctrl && ctrl->IsRequestReturnTitle())
        co_return;
    if (LeagueControler* league = LeagueControlerOf(*this))
        league->SetNextMode(static_cast<int>(LeagueMode::MAIN));
    Close(false);
}

} // namespace VQX::Menu
