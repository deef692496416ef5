#pragma once

#include "game/menus/lists/CardPages.h"
#include "game/menus/lists/MenuListAll2.h"

namespace VQX::Menu {

// Lets the player choose the unit that the home screen shows. A tap saves the choice in the working copy of the player
// file and leaves the screen.
class MenuFavoriteList : public MenuListAll2 {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;

protected:
    void OnCreate() override;
    void OnDestroy() override;

    ListRules Rules() const override { return ListRules::UnitCards(ListRules::Slot::FavoriteList); }
    void _UpdateSort() override;
    void OnLifting() override;

private:
    void FillIcon(UIUnitIcon2& icon, std::shared_ptr<UserUnitCardData> card);
    void ApplyStoredFavorite();
    void _OnUnit(int userCardID);
    Task SaveAndLeave();
    void _OpenDetailesInfo(int userCardID);

    UnitCardPage page;
    KeptBundles bundleList;
    int selectUserID = 0; // 0 for none
    bool isChoosing = false;
};

} // namespace VQX::Menu
