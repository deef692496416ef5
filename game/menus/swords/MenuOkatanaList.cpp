/*
 * Shows the player's swords in one of three modes, taken from the first start-up argument, which
 * decides the texts, what a tap does and which swords can be chosen. StartUp fetches the
 * collection from the server before it builds the rows, then finishes as the mode demands. Sorting
 * goes through UpdateSort, which asks the sword collection for an order and hands the matching
 * records to the page. Row buttons carry only the sword's id, and each handler passes it on or
 * looks the sword up again.
 */
#include "game/menus/swords/MenuOkatanaList.h"

#include "engine/base/Fault.h"
#include "engine/base/Log.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/lists/ShownRecords.h"
#include "game/menus/swords/MenuOkatanaLimitBreak.h"
#include "game/menus/swords/SwordScreens.h"
#include "game/network/Contact.h"
#include "game/network/calls/StoreCalls.h"
#include "game/tutorial/TutorialManager.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/menu/MenuHierarchyCtrl.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/toolkit/UIDefine.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(MenuOkatanaList, "VQX.Menu.MenuOkatanaList");

namespace {

using ProcessType = MenuOkatanaList::ProcessType;

// Levels 1 to 6 come from items; the limit break starts above.
constexpr int LimitBreakStartLevel = 6;
// The reinforcement host's sub-screen that reinforces the chosen sword.
constexpr int ReinforcementSelect = 1;

struct ModeTexts {
    const char* title;
    const char* plate;
};

// Indexed by the value of ProcessType, so the rows must keep the order of that enum: LimitBreak is
// 2 and picks the third row.
constexpr ModeTexts TextsOf[] = {
    {"WEAPON_LIST_TITLE", "WEAPON_LIST_PLATE"},
    {"WEAPON_REINFORCE_LIST_TITLE", "WEAPON_REINFORCE_LIST_PLATE"},
    {"WEAPON_LIMITBREAK_LIST_TITLE", "WEAPON_LIMITBREAK_LIST_PLATE"},
};

UserWeaponSack& Swords()
{
    return GameManager::GetUserData().WeaponSack();
}

// Falls back to List when there is no argument or the first one has another type. The emptiness
// test must come first, as front() on an empty list is undefined.
ProcessType ModeOf(const SceneArgs& arguments)
{
    if (arguments.empty())
        return ProcessType::List;
    const auto* mode = std::any_cast<ProcessType>(&arguments.front());
    return mode ? *mode : ProcessType::List;
}

// A row without an icon counts as loaded.
bool IsLoading(UIWeaponListItem2& row)
{
    const Ref<UIWeaponIcon2> icon = row.WeaponIcon();
    return icon && icon->IsIconLoading();
}

} // namespace

void MenuOkatanaList::OnCreate()
{
    MenuListAll2::OnCreate();
    page.Attach(ListGroup()->Find("Scroll View"));
    SetSortButton(ListGroup());
}

Task MenuOkatanaList::StartUp(SceneArgs arguments)
{
    bool isStarted = false;
    // Runs on every way out of the coroutine, so an early return or an exception asks for the
    // title as long as isStarted is false.
    const ScopeExit returnTitleUnlessStarted([this, &isStarted] {
        if (!isStarted)
            ctrl->RequestReturnTitle();
    });
    co_await MenuListAll2::StartUp(arguments);
    // Has to be known before the title, the rows and the first sort, which all depend on it.
    procType = ModeOf(arguments);
    ShowTitle();
    // The handler captures nothing and goes through the controller's instance, so it does not
    // depend on this list, which is unloaded when the material selection takes its place.
    if (procType == ProcessType::LimitBreak)
        ctrl->SetCallbackPushLeftButton([](auto&&...) { MenuSceneCtrl::Instance()->BackMenu(); });

    const auto request = GameManager::UpdateWeaponSack();
    co_await request;
    // Leaving here with isStarted still false triggers the return to the title. In limit-break
    // mode the host gets no report, so its switch does not complete.
    if (request->IsError()) {
        ListGroup()->SetActive(false);
        co_return;
    }
    isStarted = true;

    KeepEquipIconBundles();
    // Sets up the row filling and must come before UpdateSort, which hands the page its records.
    page.Build(Swords().Num(), Bind(this, &MenuOkatanaList::FillRow), IsLoading);
    UpdateSort(procType == ProcessType::LimitBreak);

    // Only the plain list opens itself here. In limit-break mode the host plays the opening, and
    // the list just reports that it is ready.
    if (procType == ProcessType::List)
        co_await OpenAnimation();
    else if (procType == ProcessType::Strengthe)
        TutorialManager::Instance()->CheckTrigger(SceneTrigger::SWD_REINFORCE);
    else if (const Ref<MenuOkatanaLimitBreak> host = MenuOkatanaLimitBreak::HostOf(*this))
        host->sceneChangeComp();
}

void MenuOkatanaList::ShowTitle()
{
    const ModeTexts& texts = TextsOf[static_cast<int>(procType)];
    ListGroup()->Find<TextController>("Text_label")->SetText(MenuText(texts.title));
    if (const Ref<TextController> plate = Find<TextController>("anchor_main/Asset_SceneTitle/Image_SceneTitle/Text"))
        plate->SetText(MenuText(texts.plate));
}

// The rows keep their characters' icons loaded while they are recycled; the list lets them go when it ends.
void MenuOkatanaList::KeepEquipIconBundles()
{
    // The counterpart of SetEquipIconNotUnloadImage in FillRow: the rows do not unload these
    // images, so the list holds their bundles. Swords without a master row have no characters to
    // ask for.
    for (const auto& sword : Swords().DataList()) {
        if (!sword->readMasterWeapon)
            continue;
        for (const std::string& character : sword->readMasterWeapon->GetEquipmentCharaIdList())
            bundleEquipIconList.Add(
                UIDefine::CreateEquipCharaIconBundleName(UIDefine::CreateEquipCharaImageID(character)));
    }
}

// Uses the player's own rules even in limit-break mode, so swords that cannot be chosen may then
// appear; FillRow greys them out.
void MenuOkatanaList::_UpdateSort()
{
    UpdateSort(false);
}

void MenuOkatanaList::UpdateSort(bool isLimitBreak)
{
    const ListRules rules = Rules();
    // The limit-break order ignores the player's refinement, so no bits are passed on.
    const int bits = isLimitBreak ? 0 : rules.Bits();
    const auto sorted = Swords().GetSortInfo_ByCondition(rules.Order(), rules.Key(), bits, {}, {}, isLimitBreak);
    ShowCounts(sorted.DisplayNum(), Swords().Limit());
    if (isLimitBreak)
        ShowSortBtnInv();
    else
        ShowSortBtn(rules);
    // The text for an empty list depends on why it is empty. In limit-break mode it is always the
    // first; otherwise bits of 4 give the narrowed text and bits of 0 the plain one.
    const char* blank = isLimitBreak ? "BLANK_OKATANA_LIMITBREAK"
                        : bits != 0  ? "BLANK_OKATANA_NARROW"
                                     : "BLANK_OKATANA";
    page.Show(FindShown(sorted, &UserData::GetUserData_Weapon_ByID), blank);
}

void MenuOkatanaList::OnSortOrder()
{
    Log::Info("OnSortOrder inOkatana");
    Rules().AskSortKey(Bind(this, [](MenuOkatanaList& list) {
        // Set before sorting and not cleared again, so that Refresh keeps to the order the player
        // asked for.
        list.doSort = true;
        list._UpdateSort();
    }));
}

bool MenuOkatanaList::IsChoosable(const UserWeaponData& sword) const
{
    // The two modes meet at level 6 without overlapping: a sword of level 5 can be reinforced, one
    // of level 6 can only be limit broken, and one at its limit-break maximum can be chosen in
    // neither.
    switch (procType) {
    case ProcessType::Strengthe:
        return sword.Level() < LimitBreakStartLevel;
    case ProcessType::LimitBreak:
        return sword.Level() >= LimitBreakStartLevel && !sword.IsMaxLevel_LimitBreak();
    default:
        return true;
    }
}

void MenuOkatanaList::FillRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponData> sword)
{
    // Rows are recycled, so whatever one sword switches on must be switched off for the next. That
    // is why the marks are set with true or false and the shortage text is set to empty for a
    // choosable sword.
    row.Icon()->SetParentScrollRect(page.View());
    row.SetEquipIconNotUnloadImage(true);
    row.SetData(sword);

    const auto openDetails = Bind(this, &MenuOkatanaList::OpenDetails);
    // Holding a row opens the details in every mode; only the tap is replaced below.
    RowHandlers handlers{.onTap = openDetails, .onHold = openDetails};
    if (procType == ProcessType::Strengthe)
        handlers.onTap = Bind(this, &MenuOkatanaList::OpenReinforcement);
    else if (procType == ProcessType::LimitBreak)
        handlers.onTap = Bind(this, &MenuOkatanaList::PickForLimitBreak);
    BindRowButtons(row, sword->UserWeaponID(), handlers);

    if (procType != ProcessType::List) {
        const bool choosable = IsChoosable(*sword);
        row.SetLack(choosable ? std::string() : MenuText("LB_WEAPON_LMITBREAK_CANT_RAINFORCE"));
        row.SetGrayFilter(!choosable, choosable);
    }
    row.SetNewIconActive(GameManager::IsNewItem(sword->UserWeaponID()));
    row.SetEquipIconActive(sword->IsEquip());
    row.SetReliefEquipIconActive(sword->IsReliefEquip());
}

void MenuOkatanaList::OpenReinforcement(int userWeaponID)
{
    const Ref<MenuHierarchyCtrl> host = MenuHierarchyCtrl::Instance();
    if (!host)
        return;
    // Handed over before the sub-screen is requested, so the id is in place by the time that
    // screen comes up.
    host->tempId = std::to_string(userWeaponID);
    host->RequestChangeHierarchy(ReinforcementSelect);
}

// The host keeps its own copy of the sword, which the material selection then changes.
void MenuOkatanaList::PickForLimitBreak(int userWeaponID)
{
    const Ref<MenuOkatanaLimitBreak> host = MenuOkatanaLimitBreak::HostOf(*this);
    if (!host)
        return;
    // The choice is stored before the switch starts, because the switch closes this list.
    host->SetSelectWeaponData(Swords().GetDataByID(userWeaponID, true));
    host->sceneChange(okatanaLimitBreakScene::name::Sozai_Select);
}

void MenuOkatanaList::OpenDetails(int userWeaponID)
{
    GameManager::CreateDetailsWeaponWindow(userWeaponID, Bind(this, [](MenuOkatanaList& list, TaskHandle window) {
                                               list.Start(list.RefreshAfterDetails(std::move(window)));
                                           }));
}

Task MenuOkatanaList::RefreshAfterDetails(TaskHandle window)
{
    // Lasts until the coroutine ends, so input stays off through the refresh as well.
    const SwordScreens::TouchesOff touchesOff(this);
    co_await Wait(window);
    Refresh();
}

void MenuOkatanaList::Refresh()
{
    // The limit-break order holds only until the player picks a sort key. After that doSort is
    // true, and closing a detail window sorts by the player's rules.
    UpdateSort(procType == ProcessType::LimitBreak && !doSort);
}

void MenuOkatanaList::OnDestroy()
{
    MenuListAll2::OnDestroy();
    // Drops the new mark of every owned sword, including those that were filtered out. It happens
    // at the end, so the marks stay visible for the whole visit.
    GameManager::RemoveNewItem(Swords().GetUserWeaponIdList());
    GameManager::SaveNewItem();
}

Task MenuOkatanaList::CleanUp(SceneArgs arguments)
{
    co_await MenuListAll2::CleanUp(std::move(arguments));
    // The rows are cleared before the bundles behind their icons are released.
    page.Clear();
    bundleEquipIconList.Release();
}

} // namespace VQX::Menu
