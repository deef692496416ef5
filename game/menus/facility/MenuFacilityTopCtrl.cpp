/*
 * Fills a menu of facility buttons from one table, which ties each button to its label and to the
 * menu it opens. OnCreate walks the table once, and Visit later turns a tap into a request to the
 * menu root.
 */
#include "game/menus/facility/MenuFacilityTopCtrl.h"

#include "game/menus/exchange/ExchangeSettings.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuFacilityTopCtrl, "VQX.Menu.MenuFacilityTopCtrl");

namespace {

using MenuDefine::EMenuType;

struct Facility {
    const char* button;
    const char* textID;
    EMenuType menu;
};

// A row's button must exist under the Move node and have a gfx/text01 child, since OnCreate uses
// both directly. A menu that needs start arguments also needs its own branch in Visit.
constexpr Facility Facilities[] = {
    {"Button_Kobo", "BUTTON_WEAPON_TITLE", EMenuType::WeaponMenu},
    {"Button_Gofu", "BUTTON_AMULET_TITLE", EMenuType::GofuList},
    {"Button_Research", "BUTTON_FORMATION_TITLE", EMenuType::FormationList},
    {"Button_Change", "BUTTON_EXCANGE_TITLE", EMenuType::Exchange},
    {"Button_Sail", "BUTTON_SAIL_TITLE", EMenuType::SellItem},
};

void Visit(EMenuType menu)
{
    const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
    // The exchange goes through its typed opener because it has to be told where to start, here at
    // its Top hierarchy.
    if (menu == EMenuType::Exchange)
        root->RequestChangeMenu_Exchange({.startHierarchy = ExchangeSettings::EHierarchy::Top});
    else
        root->RequestChangeMenu(menu);
}

} // namespace

void MenuFacilityTopCtrl::OnCreate()
{
    MenuScene::OnCreate();
    const Ref<GameObject> list = Find("anchor_list/anim_list/Move");
    for (const Facility& facility : Facilities) {
        const Ref<ButtonController> button = list->Find<ButtonController>(facility.button);
        button->Find<TextController>("gfx/text01")->SetText(MenuText(facility.textID));
        // The menu type is copied into the callback, and the parameter pack drops whatever the
        // button passes.
        button->SetPushCallback([menu = facility.menu](auto&&...) { Visit(menu); });
    }
}

Task MenuFacilityTopCtrl::StartUp(SceneArgs arguments)
{
    co_await MenuScene::StartUp(std::move(arguments));
    ctrl->LoadAndPlayMenuVoice(MenuVoice::Facility);
}

Task MenuFacilityTopCtrl::CleanUp(SceneArgs arguments)
{
    // The voice goes before the base class cleans up, the reverse of the order in StartUp.
    co_await ctrl->UnLoadMenuVoice();
    co_await MenuScene::CleanUp(std::move(arguments));
}

} // namespace VQX::Menu
