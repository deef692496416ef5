#pragma once

#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/ListRules.h"

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UIWeaponListItem2;
class UserWeaponData;
} // namespace VQX

namespace VQX::Menu {

class okatanaLimitBreakSelectMaterial;

// The swords that can feed the limit break, in the sword list's order; a tap chooses or releases one.
class okatanaLimitBreakSelectMaterialScroll : public Component {
public:
    static constexpr int SELECT_MAX_NUM = 10;
    static constexpr const char* SE_BANK = "SE_SUP_REINFORCE";

    // Builds the rows for every owned sword and sorts them.
    void setScroll(Ref<okatanaLimitBreakSelectMaterial> screen);
    void refreshWeaponAll();
    void OnLifting();
    void _UpdateSort();

    const std::vector<std::shared_ptr<UserWeaponData>>& Shown() const { return page.Shown(); }
    std::vector<Ref<UIWeaponListItem2>> Rows() const { return page.Rows(); }

protected:
    void OnCreate() override;

private:
    static ListRules Rules() { return ListRules::Weapons(ListRules::Slot::WeaponList, 2); }

    void BindButtons();
    void ShowSortButtons(const ListRules& rules);
    void FillRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponData> sword);
    void RefreshRow(UIWeaponListItem2& row) const;
    void OnTap(int userWeaponID);
    void OnHold(int userWeaponID);
    Task WaitLocked(TaskHandle window);

    RecycledPage<UserWeaponData, UIWeaponListItem2> page;
    Ref<okatanaLimitBreakSelectMaterial> parent;
    Ref<ButtonController> liftingButton;
    Ref<TextController> liftingText;
    Ref<ImageAssetController> liftingIcon;
    Ref<TextController> sortText;
    Ref<TextController> refineText;
    bool doRefine = false;
};

} // namespace VQX::Menu
