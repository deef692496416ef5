/*
 * Shared parts of the raid party dialogs: showing and hiding, finding the common window objects,
 * and keeping the event's boost rows. BindDialog has to run first, as it fills the animator and
 * canvas group that WaitDialogOpened and SetEnableInput's group loop work on.
 */
#include "game/menus/raid/windows/MulitRaidPartyBase.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/CanvasGroup.h"
#include "game/data/master/tables/Boost.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <algorithm>

namespace VQX::Menu {
namespace {

constexpr const char* DialogAnimatorPath = "anchor_main/anim_main";
constexpr const char* DialogWindowPath = "anchor_main/anim_main/Img_Cmn_Window_White_000";

} // namespace

void MulitRaidPartyBase::SetInputEnable(bool isEnabled)
{
    for (const auto& group : canvasGroupList)
        if (group)
            group->SetBlocksRaycasts(isEnabled);
}

void MulitRaidPartyBase::Open(std::shared_ptr<UserPartyData>, int)
{
    GetGameObject()->SetActive(true);
}

void MulitRaidPartyBase::Close()
{
    GetGameObject()->SetActive(false);
}

Ref<GameObject> MulitRaidPartyBase::BindDialog()
{
    const Ref<GameObject> window = Find(DialogWindowPath);
    dialogAnimator = Find<Animator>(DialogAnimatorPath);
    // Replaces the list, so SetInputEnable blocks or admits touches for the whole dialog through
    // this single group.
    canvasGroupList = {Find(DialogAnimatorPath)->GetOrAddComponent<CanvasGroup>()};
    dialogTitle = window->Find<TextController>("Asset_Base/Text_Dialog_Title");
    window->Find<ButtonController>("ButtonView/Button_Close")
        ->SetPushCallback(Bind(this, [](MulitRaidPartyBase& view, const std::string&, const std::string&) {
            // Closing goes through the lobby, which is asked to change to the Party window;
            // without a lobby the push does nothing.
            if (view.parentMenu)
                view.parentMenu->ChangePartyWindow(MenuMultiRaidMain::PartyWindowType::Party, nullptr);
        }));
    return window;
}

// Looks once a frame until the current animation state has played through; without an animator it
// ends at once.
Task MulitRaidPartyBase::WaitDialogOpened()
{
    while (dialogAnimator && dialogAnimator->GetCurrentAnimatorStateInfo().normalizedTime < 1)
        co_await NextFrame();
}

void MulitRaidPartyBase::SetEventBoostEffect(BoostRows rows)
{
    boostEffectMasters = std::move(rows);
    boostEffIdList.clear();
    // Empty rows stay in boostEffectMasters but add no id, so the two lists need not share
    // indexes.
    for (const auto& row : boostEffectMasters)
        if (row)
            boostEffIdList.push_back(row->VariousMasterID());
}

bool MulitRaidPartyBase::IsEventBoostEffect(const std::string& masterId) const
{
    // An empty id never matches, even if a row carries one.
    return !masterId.empty() && std::ranges::find(boostEffIdList, masterId) != boostEffIdList.end();
}

} // namespace VQX::Menu
