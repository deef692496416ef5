#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/MenuListAll2.h"
#include "game/menus/swords/SwordScreens.h"
#include "game/menus/swords/SysCmnOkatanaCheckWindow.h"

namespace VQX {
class UIWeaponIcon2;
class UIWeaponRefineItem;
class UserWeaponRefineData;
class UserWeaponRefineSack;
} // namespace VQX

namespace VQX::Menu {

// Refining: each owned sword that a recipe turns into another, the check, the refine on the server, its effect and
// the new sword.
class MenuOkatanaRefine : public MenuListAll2 {
public:
    static constexpr const char* SE_BANK = "SE_SWD_REFINE";
    enum class CheckMode { Recipe, Confirm };

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    void PlaySe(const std::string& cueName) const;
    void RequestReturnTitle();

protected:
    void OnCreate() override;

    ListRules Rules() const override;
    void _UpdateSort() override;

private:
    void BindEffect();
    Task _UpdateUserData(bool* isDone);
    Task _UpdateRefineSack(bool* isDone);
    void FillRow(UIWeaponRefineItem& row, std::shared_ptr<UserWeaponRefineData> refine);

    void _OpenUserWeaponWindow(int userWeaponID);
    void _OpenRefineWeaponWindow(int userWeaponID);
    void _OpenRecipeWindow(int userWeaponID, CheckMode mode);
    void OnChecked(int userWeaponID, CheckMode mode, SysCmnOkatanaCheckWindow::Result result);
    Task _RefineWeapon();
    void StartEffect();
    void EndEffect();
    void OpenResult();
    // What follows once a detail window has closed.
    enum class AfterWindow { Refresh, AdoptOwnedSwords, CloseResult };
    Task WaitLocked(TaskHandle window, AfterWindow followUp);
    Task _CloseDetailsWindow();

    std::shared_ptr<UserWeaponRefineSack> refineSack;
    int selRefineId = 0;
    RecycledPage<UserWeaponRefineData, UIWeaponRefineItem> page;
    Ref<GameObject> emptyObject;
    Ref<TextController> textValueNum;

    SwordScreens::ResultEffect effect;
    Ref<UIWeaponIcon2> effIconBefore;
    Ref<UIWeaponIcon2> effIconAfter;
    std::shared_ptr<UserWeaponData> itemDataBase;
    std::shared_ptr<UserWeaponData> itemDataCreate;
};

} // namespace VQX::Menu
