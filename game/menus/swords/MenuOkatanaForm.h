#pragma once

#include "game/data/player/PlayerFwd.h"
#include "game/menus/lists/ListPage.h"
#include "game/menus/lists/MenuListAll2.h"
#include "game/menus/swords/SwordScreens.h"
#include "game/menus/swords/SysCmnOkatanaCheckWindow.h"

namespace VQX {
class UIWeaponIcon2;
class UIWeaponListItem2;
class UserWeaponRecipeSack;
} // namespace VQX

namespace VQX::Menu {

// Forging: the player's recipes, the check of one, its creation on the server, the effect and the new sword.
class MenuOkatanaForm : public MenuListAll2 {
public:
    static constexpr const char* SE_BANK = "SE_SWD_CREATE";

    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

    // Opens the check of that recipe; `isStart` lets it open whatever the menu root's step.
    void SetSelectRecipe(const std::string& masterId, bool isStart);
    void PlaySe(const std::string& cueName) const;
    void RequestReturnTitle();

protected:
    void OnCreate() override;
    void OnDestroy() override;

    ListRules Rules() const override;
    void _UpdateSort() override;

private:
    void BindEffect();
    Task _UpdateUserData(bool* isDone);
    Task _UpdateRecipeSack(bool* isDone);
    void CreateKatanaItem();
    void FillRow(UIWeaponListItem2& row, std::shared_ptr<UserWeaponRecipeData> recipe);
    void OpenRecipeSword(const std::string& recipeId);

    void OnChecked(SysCmnOkatanaCheckWindow::Result result);
    Task _CreateWeapon();
    Task OverLimit();
    void StartEffect();
    void EndEffect();
    void OpenResult();
    Task WaitLocked(TaskHandle window, bool thenClose);
    Task _CloseDetailsWindow();

    std::shared_ptr<UserWeaponRecipeSack> recipeSack;
    std::string selRecipeId;
    RecycledPage<UserWeaponRecipeData, UIWeaponListItem2> page;
    KeptBundles bundleEquipIconList;
    Ref<GameObject> emptyObject;
    Ref<TextController> textValueNum;

    SwordScreens::ResultEffect effect;
    Ref<UIWeaponIcon2> effIcon;
    std::shared_ptr<UserWeaponData> itemDataCreate;
};

} // namespace VQX::Menu
