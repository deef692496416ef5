/*
 * Declares the refine screen as a MenuOkatanaRecipeList over refine data and its row type. The
 * overrides supply what is particular to refining: the rules, the fetches, the rows, the effect
 * and the result window. The private methods follow one row from its windows through the check to
 * the request and the effect.
 */
#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/menus/swords/MenuOkatanaRecipeList.h"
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
class MenuOkatanaRefine : public MenuOkatanaRecipeList<UserWeaponRefineData, UIWeaponRefineItem> {
public:
    static constexpr const char* SE_BANK = "SE_SWD_REFINE";
    enum class CheckMode { Recipe, Confirm };

protected:
    ListRules Rules() const override;
    void _UpdateSort() override;

    const char* SeBank() const override { return SE_BANK; }
    void BindEffect() override;
    void SetUpTexts() override;
    Task FetchRecipes(bool* isDone) override { return _UpdateRefineSack(isDone); }
    Task RefetchAfterResult(bool* isDone) override;
    void BuildRows() override;
    void OpenResult() override;
    // BuildRows takes its count from refineSack, so the rows are built anew once that has been
    // refetched.
    void AfterResultFetched() override { BuildRows(); }
    void AfterWindowClosed(AfterWindow followUp) override;

private:
    Task _UpdateRefineSack(bool* isDone);
    void FillRow(UIWeaponRefineItem& row, std::shared_ptr<UserWeaponRefineData> refine);

    void _OpenUserWeaponWindow(int userWeaponID);
    void _OpenRefineWeaponWindow(int userWeaponID);
    void _OpenRecipeWindow(int userWeaponID, CheckMode mode);
    void OnChecked(int userWeaponID, CheckMode mode, SysCmnOkatanaCheckWindow::Result result);
    Task _RefineWeapon();
    void StartEffect();

    // Null until the first _UpdateRefineSack; later fetches fill the same object.
    std::shared_ptr<UserWeaponRefineSack> refineSack;
    int selRefineId = 0;
    Ref<UIWeaponIcon2> effIconBefore;
    Ref<UIWeaponIcon2> effIconAfter;
    // The sword before the refine, set in OnChecked and shown by StartEffect.
    std::shared_ptr<UserWeaponData> itemDataBase;
};

} // namespace VQX::Menu
