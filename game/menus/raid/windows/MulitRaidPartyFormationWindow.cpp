#include "game/menus/raid/windows/MulitRaidPartyFormationWindow.h"

#include "engine/canvas/CanvasGroup.h"
#include "game/data/player/party/UserPartyData.h"
#include "game/data/player/party/UserPartyUnitData.h"
#include "game/menus/pve/LeagueParts.h"
#include "game/menus/raid/MenuMultiRaidMain.h"
#include "game/ui/icons/units/UIUnitIcon2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

#include <fmt/format.h>

namespace VQX::Menu {

VQX_COMPONENT(MulitRaidPartyFormationWindow, "VQX.Menu.MulitRaidPartyFormationWindow");

namespace {

constexpr std::string_view WindowPath = "anchor_main/anim_main/Window";

} // namespace

void MulitRaidPartyFormationWindow::OnCreate()
{
    MulitRaidPartyBase::OnCreate();
    if (std::exchange(isAwake, true))
        return;
    const Ref<GameObject> window = Find(WindowPath);
    canvasGroupList = {Find("anchor_main/anim_main")->GetOrAddComponent<CanvasGroup>()};
    title = window->Find<TextController>("Title/Text");
    formationName = window->Find<TextController>("Asset_formation/Text_formationName");
    for (std::size_t i = 0; i < members.size(); ++i) {
        const Ref<GameObject> panel = window->Find(fmt::format("Members/Member{}", i + 1));
        members[i] = {panel->Find<UIUnitIcon2>("Icon"), panel->Find<TextController>("Text_Line")};
    }
    window->Find<ButtonController>("ButtonView/Button_Close")
        ->SetPushCallback(Bind(this, [](MulitRaidPartyFormationWindow& view, const std::string&, const std::string&) {
            if (view.parentMenu)
                view.parentMenu->ChangePartyWindow(MenuMultiRaidMain::PartyWindowType::Party, nullptr);
        }));
}

void MulitRaidPartyFormationWindow::Open(std::shared_ptr<UserPartyData> party, int)
{
    MulitRaidPartyBase::Open(nullptr, -1);
    isOpen = true;
    title->SetText(MenuText("MULTIRAID_PARTY_INFO_FORMATION"));
    formationName->SetText(Menu::FormationLabel(party));
    for (std::size_t i = 0; i < members.size(); ++i) {
        const auto member = party ? party->GetUnitData(static_cast<int>(i), true) : nullptr;
        members[i].icon->SetData(member ? member->readUserUnitCardData : nullptr);
        members[i].line->SetText(fmt::format("{}", i + 1));
    }
    SetInputEnable(true);
}

void MulitRaidPartyFormationWindow::Close()
{
    MulitRaidPartyBase::Close();
    isOpen = false;
}

} // namespace VQX::Menu
