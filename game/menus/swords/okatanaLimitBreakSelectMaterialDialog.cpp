/*
 * Shows the swords a question is about, with the EXP each would give, and reports yes or no once.
 * The rows are made once in OnCreate and reused: Open fills as many as it needs, and Close hides
 * them and drops the settings.
 */
#include "game/menus/swords/okatanaLimitBreakSelectMaterialDialog.h"

#include "game/data/player/equipment/UserWeaponData.h"
#include "game/menus/swords/okatanaLimitBreakSelectMaterial.h"
#include "game/ui/icons/swords/UIWeaponListItem2.h"
#include "game/ui/menu/windows/RowList.h"
#include "game/ui/toolkit/buttons/ButtonController.h"

namespace VQX::Menu {

VQX_COMPONENT(okatanaLimitBreakSelectMaterialDialog, "VQX.Menu.okatanaLimitBreakSelectMaterialDialog");

namespace {

constexpr std::string_view ContentPath = "Dialog_Widget/Dialog_Sale02/Scroll View/Viewport/Content";

} // namespace

// Lets go of the callback and the swords, so a closed dialog keeps neither alive. The texts may
// stay, since Open replaces the settings as a whole.
void okatanaLimitBreakSelectMaterialDialog::Settings::Clear()
{
    callback = nullptr;
    totalMoney = 0;
    weaponList = {};
}

void okatanaLimitBreakSelectMaterialDialog::OnCreate()
{
    SysCmnDialogWindow::OnCreate();
    BindButton(YesButtonPath, [this] { Answer(true); });
    BindButton(NoButtonPath, [this] { Answer(false); }, SoundDefine::ESECommonUI::Cancel);

    const Ref<GameObject> pattern = Body()->Find(std::string(ContentPath) + "/Prefab_List_Okatana2");
    // The pattern is just the source for the rows and must not show up as one itself.
    pattern->SetActive(false);
    RowList list(pattern);
    for (int i = 0; i < RowCount; ++i) {
        const Ref<GameObject> row = list.Add();
        row->SetActive(false);
        weaponList.push_back(row->GetOrAddComponent<UIWeaponListItem2>());
    }
    list.PassDragsOn();
}

void okatanaLimitBreakSelectMaterialDialog::Open(Settings inSettings, Ref<okatanaLimitBreakSelectMaterial> screen)
{
    isOpen = true;
    GetGameObject()->SetActive(true);
    SysCmnDialogWindow::Open();
    settings = std::move(inSettings);
    // Clears away rows of an earlier, longer list: after five swords, a list of two would
    // otherwise still show three old ones.
    HideRows();
    // Stops at the shorter of the two, so swords beyond the last row are not shown.
    for (std::size_t i = 0; i < weaponList.size() && i < settings.weaponList.size(); ++i) {
        const auto& sword = settings.weaponList[i];
        weaponList[i]->GetGameObject()->SetActive(true);
        // Has to run before SameCoeff is read below, since this call is what sets the coefficient
        // for this sword.
        const int exp = screen->getReinforceMaterialEXP(*sword, screen->IsSameWeapon(sword->MasterWeaponID()));
        weaponList[i]->SetDataLimitBreak(sword, static_cast<float>(exp), screen->SameCoeff());
    }
    SetTitle(settings.title_text);
    SetPartText(DescriptionPath, settings.description_text);
}

void okatanaLimitBreakSelectMaterialDialog::Answer(bool isYes)
{
    // The callback is taken out before it runs, so a second press finds none and cannot answer
    // again. It must also happen before Close, which clears the settings.
    if (const auto report = std::exchange(settings.callback, nullptr))
        report(isYes);
    Close();
}

void okatanaLimitBreakSelectMaterialDialog::Close()
{
    isOpen = false;
    SysCmnDialogWindow::Close(false);
    settings.Clear();
    HideRows();
}

void okatanaLimitBreakSelectMaterialDialog::HideRows() const
{
    for (const Ref<UIWeaponListItem2>& row : weaponList)
        row->GetGameObject()->SetActive(false);
}

} // namespace VQX::Menu
