#include "game/menus/raid/windows/MulitRaidPartySupportWindow.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartySupportData.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/ui/icons/supports/UISupIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/scroll/ExtScrollRect.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MulitRaidPartySupportWindow, "VQX.Menu.MulitRaidPartySupportWindow");

namespace {

constexpr std::string_view WindowPath = "anchor_main/anim_main/Window";
constexpr int SupportSlots = 8;

} // namespace

void MulitRaidPartySupportWindow::OnCreate()
{
    MulitRaidPartyBase::OnCreate();
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> window = Find(WindowPath);
    canvasGroupList = {Find("anchor_main/anim_main")->GetOrAddComponent<CanvasGroup>()};
    title = window->Find<TextController>("Title/Text");
    scroll = window->Find<ScrollRect>("Scroll View");
    rowBase = scroll->GetGameObject()->Find("Viewport/Content")->Child(0);
    rowBase->SetActive(false);
    window->Find<ButtonController>("ButtonView/Button_Close")
        ->SetPushCallback(Bind(this, [](MulitRaidPartySupportWindow& view, const std::string&, const std::string&) {
            if (view.parentMenu)
                view.parentMenu->ChangePartyWindow(MenuMultiRaidMain::PartyWindowType::Party, nullptr);
        }));
}

void MulitRaidPartySupportWindow::Open(std::shared_ptr<UserPartyData> party, int)
{
    MulitRaidPartyBase::Open(nullptr, -1);
    isOpen = true;
    title->SetText(MenuText("MULTIRAID_PARTY_INFO_SUPPORT"));
    while (static_cast<int>(rows.size()) < SupportSlots) {
        const Ref<GameObject> row = ExtScrollRect::VQX_AddCloneContent(scroll, rowBase);
        rows.push_back(row->Find("Asset_supportIcon2")->GetOrAddComponent<UISupIcon2>());
    }
    // The set slots in their order: a gap shows no empty slot, and no set one is left out.
    std::vector<std::shared_ptr<UserSupportCardData>> cards;
    for (int index = 0; party && index < SupportSlots; ++index)
        if (const auto slot = party->GetSupportData(index, true); slot && slot->readUserSupportCardData)
            cards.push_back(slot->readUserSupportCardData);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i]->GetGameObject()->Parent()->SetActive(i < cards.size());
        if (i < cards.size())
            rows[i]->SetData(cards[i]);
    }
    SetInputEnable(true);
}

void MulitRaidPartySupportWindow::Close()
{
    MulitRaidPartyBase::Close();
    isOpen = false;
}

} // namespace VQX::Menu
