/*
 * Lists the owned swords that pass the current refinement, without the parent's base sword, and
 * turns taps into additions to or removals from the selection that the parent screen holds.
 * setScroll has to run before rows are filled or tapped, because it stores the parent they use
 * unchecked. A change of order, sort key or refinement goes through _UpdateSort, which rebuilds
 * the shown records and then refreshes the rows, while a tap only refreshes them. No selection is
 * kept here: each row refresh asks the parent for the sword's place in it.
 */
#include "game/menus/swords/okatanaLimitBreakSelectMaterialScroll.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "game/core/save/NewItemMarks.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/master/tables/Weapon.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/menus/details/SysDetailsWeaponWindow2.h"
#include "game/menus/swords/okatanaLimitBreakSelectMaterial.h"
#include "game/resources/resident/ResidentTexts.h"
#include "game/resources/sound/SoundManager.h"
#include "game/ui/icons/UIIconLoader.h"
#include "game/ui/icons/swords/UIWeaponIcon2.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"
#include "game/ui/toolkit/text/TextController.h"

namespace VQX::Menu {

VQX_COMPONENT(okatanaLimitBreakSelectMaterialScroll, "VQX.Menu.okatanaLimitBreakSelectMaterialScroll");

namespace {

using SoundDefine::ESECommonUI;

constexpr int EffectChannel = 1;

UserWeaponSack& Swords()
{
    return GameManager::GetUserData().WeaponSack();
}

bool IsLoading(UIWeaponListItem2& row)
{
    // A row without an icon counts as not loading.
    const Ref<UIWeaponIcon2> icon = row.WeaponIcon();
    return icon && icon->IsIconLoading();
}

// What keeps an unselected sword from being chosen, whatever the selection.
bool IsUnfit(const UserWeaponData& sword)
{
    // Missing master data counts as unsellable, just like a price of 0. The null test has to stay
    // first, since the price is read through the same pointer.
    const bool isUnsellable = !sword.readMasterWeapon || sword.readMasterWeapon->SellPrice() == 0;
    return sword.IsEquip() || sword.IsLock() || isUnsellable;
}

} // namespace

void okatanaLimitBreakSelectMaterialScroll::OnCreate()
{
    page.Attach(GetGameObject());
    BindButtons();
}

// The order, sort and refine buttons lie beside the list's panel.
void okatanaLimitBreakSelectMaterialScroll::BindButtons()
{
    // Two parents up, so moving this object to another depth in the scene breaks every lookup
    // below.
    const Ref<GameObject> holder = GetGameObject()->Parent()->Parent();
    liftingButton = holder->Find<ButtonController>("Button_Asset_Lifting");
    liftingText = holder->Find<TextController>("Button_Asset_Lifting/gfx/Asset_sortLifting/Text_Lifting");
    liftingIcon = holder->Find<ImageAssetController>("Button_Asset_Lifting/gfx/Asset_sortLifting/Image_Icon");
    sortText = holder->Find<TextController>("Button_Asset_sortOrder/gfx/Asset_sortOrder/Text_order");
    refineText = holder->Find<TextController>("Button_Asset_sortRefine/gfx/Asset_sortRefine/Text_Refine");
    // The labels stop being raycast targets, so a touch that lands on the text is not caught by
    // the text itself.
    for (const Ref<TextController>& text : {liftingText, sortText, refineText})
        text->GetGameObject()->GetComponent<Text>()->SetRaycastTarget(false);

    liftingButton->SetPushCmnSEType(ESECommonUI::ChangeTab);
    liftingButton->SetPushCallback(Bind(this, &okatanaLimitBreakSelectMaterialScroll::OnLifting));
    const auto sortButton = holder->Find<ButtonController>("Button_Asset_sortOrder");
    sortButton->SetPushCmnSEType(ESECommonUI::TapButton);
    // Sorting and refining ask the player first, and only while no system window is requested; the
    // list changes when the answer calls _UpdateSort.
    sortButton->SetPushCallback(Bind(this, [](okatanaLimitBreakSelectMaterialScroll& list) {
        if (!GameManager::IsSystemWindowOpenReqest())
            Rules().AskSortKey(Bind(&list, &okatanaLimitBreakSelectMaterialScroll::_UpdateSort));
    }));
    const auto refineButton = holder->Find<ButtonController>("Button_Asset_sortRefine");
    refineButton->SetPushCmnSEType(ESECommonUI::TapButton);
    refineButton->SetPushCallback(Bind(this, [](okatanaLimitBreakSelectMaterialScroll& list) {
        if (!GameManager::IsSystemWindowOpenReqest())
            Rules().AskRefinement(Bind(&list, &okatanaLimitBreakSelectMaterialScroll::_UpdateSort));
    }));
}

void okatanaLimitBreakSelectMaterialScroll::setScroll(Ref<okatanaLimitBreakSelectMaterial> screen)
{
    // Stored before the page is built, because FillRow reads the parent.
    parent = std::move(screen);
    // The count still includes the base sword, which _UpdateSort drops later: 30 swords in the
    // sack build a page for 30, though the base sword gets no row.
    page.Build(Swords().Num(), Bind(this, &okatanaLimitBreakSelectMaterialScroll::FillRow), IsLoading);
    _UpdateSort();
}

void okatanaLimitBreakSelectMaterialScroll::OnLifting()
{
    // This rules object is a temporary and _UpdateSort fetches a new one, so the flip has to be
    // kept outside the object to show in the list.
    Rules().FlipOrder();
    _UpdateSort();
}

void okatanaLimitBreakSelectMaterialScroll::_UpdateSort()
{
    const ListRules rules = Rules();
    const auto sorted = Swords().GetSortInfo_ByCondition(rules.Order(), rules.Key(), rules.Bits());
    // Sets doRefine, which the choice of the blank text below reads, so it has to run first.
    ShowSortButtons(rules);
    // 0 stands for no base sword, and then no sword with another id is left out.
    const int baseId = parent->BaseSword() ? parent->BaseSword()->UserWeaponID() : 0;
    RecycledPage<UserWeaponData, UIWeaponListItem2>::Records shown;
    // An id that the sack has no record for is skipped, so the page is not handed a null sword.
    for (const int id : sorted.DisplayIds()) {
        if (auto sword = Swords().GetDataByID(id); sword && id != baseId)
            shown.push_back(std::move(sword));
    }
    // A list under a refinement gets its own blank text, since swords may be there but filtered
    // out.
    const char* blank = doRefine ? "LB_WEAPON_LMITBREAK_TEXT_BLANK_REFINEMENT" : "LB_WEAPON_LMITBREAK_TEXT_BLANK";
    page.Show(std::move(shown), MenuSceneCtrl::Instance() ? blank : "");
    refreshWeaponAll();
}

void okatanaLimitBreakSelectMaterialScroll::ShowSortButtons(const ListRules& rules)
{
    doRefine = rules.Bits() != 0;
    // The order's numeric value is the picture index, so the order type and the icon's pictures
    // have to keep the same sequence.
    liftingIcon->SetImage(static_cast<int>(rules.Order()));
    liftingText->SetText(GameManager::GetListOrderTypeName(rules.Order()));
    sortText->SetText(GameManager::GetListSortTypeName(rules.Key()));
    refineText->SetText(doRefine ? "ON" : "OFF");
}

void okatanaLimitBreakSelectMaterialScroll::FillRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponData> sword)
{
    row.Icon()->SetParentScrollRect(page.View());
    // The experience depends on the base sword too: the parent is told whether this sword is the
    // same weapon.
    const int exp = parent->getReinforceMaterialEXP(*sword, parent->IsSameWeapon(sword->MasterWeaponID()));
    row.SetDataLimitBreak(sword, static_cast<float>(exp), parent->SameCoeff());
    row.SetEquipIconNotUnloadImage(true);
    // The buttons carry the sword's id and not the row, as rows are reused for other swords. The
    // row itself is silent because OnTap plays a different sound for choosing and for releasing.
    BindRowButtons(row, sword->UserWeaponID(),
                   {.onTap = Bind(this, &okatanaLimitBreakSelectMaterialScroll::OnTap),
                    .onHold = Bind(this, &okatanaLimitBreakSelectMaterialScroll::OnHold),
                    .sound = ESECommonUI::None});
    RefreshRow(row);
}

void okatanaLimitBreakSelectMaterialScroll::refreshWeaponAll()
{
    for (const Ref<UIWeaponListItem2>& row : page.Rows()) {
        // RefreshRow dereferences the row's sword, so rows that are switched off or hold no sword
        // are passed over.
        if (row && row->GetGameObject()->IsActiveSelf() && row->WeaponData())
            RefreshRow(*row);
    }
}

void okatanaLimitBreakSelectMaterialScroll::RefreshRow(UIWeaponListItem2& row) const
{
    UserWeaponData& sword = *row.WeaponData();
    // Has to come before IsUnfit, which takes a sword without master data for unsellable.
    sword.SetMasterData(GameManager::GetMasterData_Weapon(sword.MasterWeaponID()));
    const int position = parent->findIndexSelectItem(sword.UserWeaponID());
    const bool isSelected = position >= 0;
    row.SetSelect(isSelected);
    // The first chosen sword has position 0 and shows 1; an unselected one has a negative
    // position, so -1 becomes 0.
    row.SetSaleNum(position + 1);
    row.SetEquipIconActive(sword.IsEquip());
    row.SetNewIconActive(GameManager::IsNewItem(sword.UserWeaponID()));
    // A chosen sword skips the tests below, so that a full selection or a reached maximum level
    // does not gray it out and it can still be released.
    if (isSelected) {
        row.SetGrayFilter(false, true);
        return;
    }
    // With a maximum of 10, nine chosen swords leave room for one more and ten make the selection
    // full.
    const bool isFull = parent->SelectItemCount() > SELECT_MAX_NUM - 1;
    if (IsUnfit(sword) || isFull || parent->IsMaxLevel()) {
        row.SetGrayFilter(true, false);
        return;
    }
    // A relief-equipped sword gets the same filter arguments as an unfit one, any other the same
    // as a chosen one.
    const bool isLent = sword.IsReliefEquip();
    row.SetGrayFilter(isLent, !isLent);
}

void okatanaLimitBreakSelectMaterialScroll::OnTap(int userWeaponID)
{
    if (parent->findIndexSelectItem(userWeaponID) < 0) {
        parent->addSelectItem(userWeaponID, 1);
        SoundManager::PlaySECmnUI(ESECommonUI::TapButton);
    } else {
        parent->removeSelectItem(userWeaponID);
        SoundManager::PlaySound(SE_BANK, okatanaLimitBreakSelectMaterial::DeselectCue, EffectChannel, false);
    }
    // All rows are refreshed, not just the tapped one: a release can renumber the swords chosen
    // after it, and reaching or leaving the tenth place changes the filter of every unselected
    // row.
    refreshWeaponAll();
}

void okatanaLimitBreakSelectMaterialScroll::OnHold(int userWeaponID)
{
    // Id 0 stands for no sword, so there are no details to open.
    if (userWeaponID == 0)
        return;
    // The follow-up task is started on the parent screen, not on this list.
    GameManager::CreateDetailsWeaponWindow({
        .data = GameManager::GetUserData().GetUserData_Weapon_ByID(userWeaponID),
        .endCallback = Bind(this, [](okatanaLimitBreakSelectMaterialScroll& list,
                                     TaskHandle window) { list.parent->Start(list.WaitLocked(std::move(window))); }),
        .detailType = SysDetailsWeaponWindow2::WeaponDetailType::Info,
    });
}

// A lock set in the window shows in the row at once.
Task okatanaLimitBreakSelectMaterialScroll::WaitLocked(TaskHandle window)
{
    const Ref<MenuSceneCtrl> root = MenuSceneCtrl::Instance();
    parent->SetRaycastEnable(false);
    root->SetIsRaycaterEnable(false);
    // The guard gives touches back however the task ends, and it holds its own references to both
    // objects for that.
    const ScopeExit restoreInput([screen = parent, root] {
        screen->SetRaycastEnable(true);
        root->SetIsRaycaterEnable(true);
    });
    co_await Wait(window);
    // Runs while touches are still off, since the guard only fires at the end of the scope; the
    // new lock state can change the filter and, under a refinement, which swords are listed.
    _UpdateSort();
}

} // namespace VQX::Menu
