/*
 * Shows a weapon with pages for its data, its reinforcement and its flavor text, either as the
 * player owns it, as a comparison before and after a change, or from its master row alone. Set
 * finds the master row first and ends the window without one. It then fills the parts common to
 * all cases and leaves the name, skill, growth and status panels to ShowOwned or ShowUnowned.
 * Switching tabs also shows or hides the name and the parameters, which lie outside the pages.
 */
#include "game/menus/details/SysDetailsWeaponWindow2.h"

#include "game/core/save/NewItemMarks.h"
#include "game/data/master/MasterLookups.h"
#include "game/data/player/UserData.h"
#include "game/data/player/equipment/UserWeaponSack.h"
#include "game/menus/details/WeaponGrowthPage.h"
#include "game/ui/icons/skills/UISkillInfomationSimple2.h"
#include "game/ui/icons/swords/UIWeaponName2.h"
#include "game/ui/icons/swords/WeaponStatusPanels.h"
#include "game/ui/menu/MenuSceneCtrl.h"
#include "game/ui/menu/windows/WindowRunner.h"
#include "game/ui/toolkit/Callback.h"
#include "game/ui/toolkit/buttons/ButtonController.h"
#include "game/ui/toolkit/images/ImageAssetController.h"

namespace VQX::Menu {
namespace {

// A given master ID wins over owned data. For an owned weapon only the ID is taken from its
// attached row, and the full row is looked up again by it.
std::shared_ptr<MASTER_DATA_WEAPON> MasterOf(const SysDetailsWeaponWindow2::Settings& settings)
{
    if (!settings.masterWeaponIdToSimple.empty())
        return GameManager::GetMasterData_Weapon(settings.masterWeaponIdToSimple);
    // The row that came inside a server's reply lacks the levels and the equipment list.
    if (settings.data && settings.data->readMasterWeapon)
        return GameManager::GetMasterData_Weapon(settings.data->readMasterWeapon->WeaponMasterID());
    // Neither source is usable, which makes Set end the window.
    return nullptr;
}

} // namespace

VQX_COMPONENT(SysDetailsWeaponWindow2, "VQX.Menu.SysDetailsWeaponWindow2");

void SysDetailsWeaponWindow2::OnCreate()
{
    SysDetailsWindow::OnCreate();
    AddTab("Asset_data", "BUTTON_TAB_Status", MenuText("LB_WEAPON_DETAIL_STATUS"));
    AddTab("Asset_Reinforce", "BUTTON_TAB_Reinforced", MenuText("LB_WEAPON_DETAIL_REIFORCE_INFO"));
    AddTab("Asset_flavorText", "BUTTON_TAB_Comment", MenuText("LB_WEAPON_DETAIL_TAB_CHIPS"));

    SetPartText("Asset_Parameters/Asset_TitleLabel/TitleLabel/Text_label", MenuText("LB_WEAPON_LMITBREAK_STATUS"));
    SetPartText("Asset_data/Asset_Equip/Asset_TitleLabel/TitleLabel/Text_label",
                MenuText("LB_WEAPON_DETAIL_TAB_EQUIP_INFO"));
    SetPartText("Asset_data/Asset_Skill/Asset_TitleLabel/TitleLabel/Text_label", MenuText("LB_WEAPON_DETAIL_SKILL"));

    namePanel = FindPart<UIWeaponName2>("Asset_unitName");
    statusPanel = FindPart<UIStatusInfomationWeaponInLimitBreak>("Asset_Parameters/Contents_parameters");
    skillPanel = FindPart<UISkillInfomationSimple2>("Asset_data/Asset_Skill/Asset_Skill00/Group_Skill_Data_Leader");
    growthPage = FindPart<WeaponGrowthPage>("Asset_Reinforce");
    equipMembers.Bind(FindPart("Asset_data/Asset_Equip/Image_Icon_Chara"));
}

void SysDetailsWeaponWindow2::Set(Settings settings)
{
    // Prepare gets a callback without arguments, while this window's own callback takes a
    // TaskHandle, so the wrapper passes it an empty one.
    Prepare([callback = std::move(settings.endCallback)] { CallIfSet(callback, TaskHandle()); });
    const std::shared_ptr<MASTER_DATA_WEAPON> master = MasterOf(settings);
    if (!master) {
        End();
        return;
    }

    ShowBackground(!settings.bgDisable);
    // The number of detailType selects the title's image, so the order of that enum is tied to the
    // images.
    FindPart<ImageAssetController>(TitleImagePath)->SetImage(static_cast<int>(settings.detailType));
    ShowDescription(*master);
    // Tests the same field as MasterOf. When it is empty, a master row can only have come from
    // settings.data, so ShowOwned never receives a null weapon as `before`.
    if (settings.masterWeaponIdToSimple.empty())
        ShowOwned(master, settings.data, settings.dataAfter);
    else
        ShowUnowned(master);
    Open();
}

void SysDetailsWeaponWindow2::ShowDescription(const MASTER_DATA_WEAPON& master) const
{
    SetPartText("Asset_flavorText/Text_Name", master.WeaponName());
    SetPartText("Asset_flavorText/Text_illustratorName", master.FlavorText());
    equipMembers.Show(master.expEquipmentData);
}

void SysDetailsWeaponWindow2::ShowOwned(const std::shared_ptr<MASTER_DATA_WEAPON>& master,
                                        const std::shared_ptr<UserWeaponData>& before,
                                        const std::shared_ptr<UserWeaponData>& changed)
{
    // Without a change, `after` is the same object as `before`, and the skill panel below gets one
    // weapon twice.
    const std::shared_ptr<UserWeaponData> after = changed ? changed : before;
    // The full row has to be attached before the panels read the weapons. It stays on the shared
    // objects after the window closes.
    before->SetMasterData(master);
    after->SetMasterData(master);

    namePanel->SetData(after, false);
    skillPanel->SetDataWeapon(before, after);
    // The growth page follows the level after the change: for a weapon raised from 10 to 12 it
    // gets 12.
    growthPage->SetData(master, after->Level());
    // SetDataLvup takes the new state first and the old one second, the reverse of SetDataWeapon
    // above.
    if (changed)
        statusPanel->SetDataLvup(after, before);
    else
        statusPanel->SetData(after);
    // Seeing the details clears the weapon's new-item mark. An unowned weapon has no user ID, so
    // ShowUnowned has no such step.
    GameManager::RemoveNewItem(before->UserWeaponID());
}

void SysDetailsWeaponWindow2::ShowUnowned(const std::shared_ptr<MASTER_DATA_WEAPON>& master)
{
    namePanel->SetData(master);
    skillPanel->SetDataWeapon(master);
    // There is no owned weapon to take a level from, so the page gets 0.
    growthPage->SetData(master, 0);
    statusPanel->SetData(master);
}

// Sets both parts on every switch, so that leaving the growth page brings the name and the
// parameters back.
void SysDetailsWeaponWindow2::_setTab(int index)
{
    SysDetailsWindow::_setTab(index);
    // The growth table takes the whole width.
    FindPart("Asset_unitName")->SetActive(index != Reinforce);
    FindPart("Asset_Parameters")->SetActive(index != Reinforce);
}

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateDetailsWeaponWindow(Menu::SysDetailsWeaponWindow2::Settings settings, bool isCached)
{
    return RunWindow<Menu::SysDetailsWeaponWindow2>(Menu::ESysWindowType::DetailsWeapon, std::move(settings), isCached);
}

// Leaves masterWeaponIdToSimple empty, so the weapon is shown as owned and without a comparison.
// If the lookup gives null, MasterOf finds no row and the window ends.
TaskHandle CreateDetailsWeaponWindow(int userWeaponID,
                                     Menu::SysDetailsWeaponWindow2::EndCallbackOkatanaDetail endCallback, bool isCached)
{
    return CreateDetailsWeaponWindow(
        {.data = GetUserData().WeaponSack().GetDataByID(userWeaponID, true), .endCallback = std::move(endCallback)},
        isCached);
}

} // namespace VQX::GameManager
