#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/menus/swords/MenuOkatanaRecipeList.h"
#include "game/menus/swords/SysCmnOkatanaCheckWindow.h"

namespace VQX {
class UIWeaponIcon2;
class UIWeaponListItem2;
class UserWeaponRecipeData;
class UserWeaponRecipeSack;
} // namespace VQX

namespace VQX::Menu {

// Forging: the player's recipes, the check of one, its creation on the server, the effect and the new sword.
class MenuOkatanaForm : public MenuOkatanaRecipeList<UserWeaponRecipeData, UIWeaponListItem2> {
public:
    static constexpr const char* SE_BANK = "SE_SWD_CREATE";

    Task CleanUp(SceneArgs arguments) override;

    // Opens the check of that recipe; `isStart` lets it open whatever the menu root's step.
    void SetSelectRecipe(const std::string& masterId, bool isStart);

protected:
    void OnDestroy() override;

    ListRules Rules() const override;
    void _UpdateSort() override;

    const char* SeBank() const override { return SE_BANK; }
    void BindEffect() override;
    Task FetchRecipes(bool* isDone) override { return _UpdateRecipeSack(isDone); }
    Task RefetchAfterResult(bool* isDone) override;
    void BuildRows() override { CreateKatanaItem(); }
    void AfterOpening() override;
    void OpenResult() override;

private:
    Task _UpdateRecipeSack(bool* isDone);
    void CreateKatanaItem();
    void FillRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponRecipeData> recipe);
    void OpenRecipeSword(const std::string& recipeId);

    void OnChecked(SysCmnOkatanaCheckWindow::Result result);
    Task _CreateWeapon();
    Task OverLimit();
    void StartEffect();

    std::shared_ptr<UserWeaponRecipeSack> recipeSack;
    std::string selRecipeId;
    KeptBundles bundleEquipIconList;
    Ref<UIWeaponIcon2> effIcon;
};

} // namespace VQX::Menu
