/*
 * Lists another player's support cards in a scrolled dialog, one row to a card. OnCreate keeps the
 * row in the scene as a hidden pattern, and Fill clones it as often as the cards need and reuses
 * the clones for the next party. Open fills the rows itself and leaves only the wait for the
 * opening clip to a task, while Close finishes before it returns.
 */
#include "game/menus/raid/windows/MulitRaidPartySupportWindow.h"

#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/player/cards/UserSupportCardData.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MulitRaidPartySupportWindow, "VQX.Menu.MulitRaidPartySupportWindow");

namespace {

constexpr int SupportSlots = 8;

} // namespace

void MulitRaidPartySupportWindow::OnCreate()
{
    MulitRaidPartyBase::OnCreate();
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> window = BindDialog();
    scroll = window->Find<ScrollRect>("Dialog_Widget/Scroll View");
    rowBase = scroll->GetGameObject()->Find("Viewport/Content/Asset_SupportData");
    // The pattern stays hidden for good, and only its clones are shown.
    rowBase->SetActive(false);
}

void MulitRaidPartySupportWindow::Open(std::shared_ptr<UserPartyData> party, int)
{
    MulitRaidPartyBase::Open(nullptr, -1);
    isOpen = isReady = true;
    // Filling here rather than in the task means the rows already belong to this party when Open
    // returns.
    Fill(party);
    Start(Opening());
}

Task MulitRaidPartySupportWindow::Opening()
{
    co_await WaitDialogOpened();
    isReady = false;
}

// The set slots in their order: a gap shows no empty row, and no set card is left out. The pool only grows.
void MulitRaidPartySupportWindow::Fill(const std::shared_ptr<UserPartyData>& party)
{
    dialogTitle->SetText(MenuText("MULTIRAID_PARTY_INFO_SUPPORT"));
    std::vector<std::shared_ptr<UserSupportCardData>> cards;
    // The test for a party sits in the loop's condition, so without one the list stays empty and
    // the rows below are all hidden.
    for (int index = 0; party && index < SupportSlots; ++index)
        if (const auto slot = party->GetSupportData(index, true); slot && slot->readUserSupportCardData)
            cards.push_back(slot->readUserSupportCardData);
    while (rows.size() < cards.size())
        rows.push_back(ExtScrollRect::VQX_AddCloneContent(scroll, rowBase));
    // The loop runs over the rows, not the cards, to turn off those left from a longer list: with
    // five rows and three cards, rows 0 to 2 are filled, and 3 and 4 are hidden.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Ref<GameObject>& row = rows[i];
        row->SetActive(i < cards.size());
        if (i >= cards.size())
            continue;
        ShowSupportRow(row, cards[i]);
        row->Find("Asset_supportIcon2")->GetComponent<UISupIcon2>()->SetTokkou(boostEffectMasters);
        // Sending each filled row to the end in turn leaves them in card order, behind the hidden
        // ones.
        row->SetAsLastSibling();
    }
}

// At once: the window has no closing of its own.
void MulitRaidPartySupportWindow::Close()
{
    isReady = true;
    MulitRaidPartyBase::Close();
    isOpen = isReady = false;
}

} // namespace VQX::Menu
