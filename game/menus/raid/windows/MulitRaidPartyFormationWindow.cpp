/*
 * Shows the formation of another player's party in a dialog: its label, and four members at their
 * places with the raid's boosts marked on their icons. OnCreate finds the parts once, and Open
 * hands the party to a task that fills them and waits out the opening clip. Closing runs on the
 * lobby, plays the closing clip and then hides the window. isReady is up from the start of either
 * task to its end, so it tells a caller when the window has come to rest.
 */
#include "game/menus/raid/windows/MulitRaidPartyFormationWindow.h"

#include "engine/animation/Animator.h"
#include "game/core/util/AnimatorWaits.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/pve/PvEPartyTopUnitData.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MulitRaidPartyFormationWindow, "VQX.Menu.MulitRaidPartyFormationWindow");

namespace {

constexpr std::array<const char*, MulitRaidPartyFormationWindow::MemberNum> MemberNames = {
    "Asset_Tairetsu", "Asset_Tairetsu (1)", "Asset_Tairetsu (2)", "Asset_Tairetsu (3)"};
constexpr const char* CloseState = "FOR_TOP_MAIN_OUT";

} // namespace

void MulitRaidPartyFormationWindow::OnCreate()
{
    MulitRaidPartyBase::OnCreate();
    // The exchange returns the old value: the first call sees false and goes on, a later one sees
    // true and keeps the parts already found.
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> window = BindDialog();
    const Ref<GameObject> content = window->Find("Dialog_Widget/Scroll View/Viewport/Content");
    for (std::size_t i = 0; i < members.size(); ++i)
        members[i] = content->Find(MemberNames[i])->GetOrAddComponent<PvEPartyFormationUnitData>();
    formationName = window->Find<TextController>("Dialog_Widget/Asset_formation/Text_formationName");
}

void MulitRaidPartyFormationWindow::Open(std::shared_ptr<UserPartyData> party, int)
{
    MulitRaidPartyBase::Open(nullptr, -1);
    // Both flags rise before the task starts, so a caller that asks right after Open already sees
    // the window open and busy.
    isOpen = isReady = true;
    Start(Opening(std::move(party)));
}

// Each member on her line, with the panel's front-row and back-row bonuses for her place.
Task MulitRaidPartyFormationWindow::Opening(std::shared_ptr<UserPartyData> party)
{
    dialogTitle->SetText(MenuText("MULTIRAID_PARTY_INFO_FORMATION"));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const int index = static_cast<int>(i);
        // Without a party each place still gets its SetData, with nulls, rather than being
        // skipped.
        members[i]->SetData(index, party ? party->GetUnitData(index, true) : nullptr,
                            party ? party->readUserFormationData : nullptr, false);
        if (const Ref<UIUnitIcon2> icon = members[i]->UnitIcon())
            icon->SetTokkou(boostEffectMasters);
    }
    formationName->SetText(Menu::FormationLabel(party));
    co_await WaitDialogOpened();
    isReady = false;
}

void MulitRaidPartyFormationWindow::Close()
{
    isReady = true;
    // The lobby runs the closing: this window's own tasks stop as it hides.
    if (parentMenu)
        parentMenu->Start(Closing());
}

Task MulitRaidPartyFormationWindow::Closing()
{
    // A dialog without this state skips the clip and hides at once, rather than wait for the end
    // of something it can't play.
    if (dialogAnimator && dialogAnimator->HasState(CloseState)) {
        dialogAnimator->Play(CloseState);
        co_await WaitForAnimatorPlayEnd(dialogAnimator, CloseState);
    }
    MulitRaidPartyBase::Close();
    isOpen = isReady = false;
}

} // namespace VQX::Menu
