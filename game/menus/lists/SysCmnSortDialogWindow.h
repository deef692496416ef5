#pragma once

#include "game/data/records/sorting/ListSortTypes.h"
#include "game/ui/menu/windows/SysCmnDialogWindow.h"

#include <initializer_list>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX::Menu {

// Lets the player pick the key by which a list is sorted. It stores nothing: the list keeps the answer.
class SysCmnSortDialogWindow : public SysCmnDialogWindow {
public:
    using EndCallback = std::function<void(bool inbCancel, MenuDefine::EListSortType inSortType)>;

    struct Settings {
        std::vector<MenuDefine::EListSortType> sortList; // in button order
        // A key that is not offered gives way to the first one.
        MenuDefine::EListSortType initSelectSortType = MenuDefine::EListSortType::Rarity;
        EndCallback endCallback;

        void Clear() { *this = {}; }
        void AddSort(MenuDefine::EListSortType inSortType) { sortList.push_back(inSortType); }
        void AddSorts(std::initializer_list<MenuDefine::EListSortType> keys);

        // Each appends the keys of one kind of list.
        void SetDefaultUnitCardItems();
        void SetTowerUnitCardItems();
        void SetDefaultSupportCardItems();
        void SetDefaultSupportCardMaterials();
        void SetDefaultWeaponItems();
        void SetDefaultWeaponCreateItems();
        void SetDefaultWeaponRefineItems();
        void SetDefaultAmuletItems();
        void SetDefaultFormationItems();
        void SetDefaultFormationItemsForTeam();
        void SetDefaultItems();
        void SetDefaultFriendItems();
    };

    void Set(Settings inSettings);

protected:
    void OnCreate() override;

private:
    struct KeyButton {
        Ref<ButtonController> button;
        MenuDefine::EListSortType key;
    };

    void AddKeyButton(MenuDefine::EListSortType key);
    void Select(MenuDefine::EListSortType key);
    void Finish(bool isCancelled);

    EndCallback endCallBack;
    MenuDefine::EListSortType selectSortType = MenuDefine::EListSortType::Rarity;
    std::vector<KeyButton> sortItemList;
    Ref<ScrollRect> sort_ScrollRect;
    Ref<GameObject> sortItem_GO; // the pattern of a key's button
};

} // namespace VQX::Menu

namespace VQX::GameManager {

TaskHandle CreateCmnSortWindow(Menu::SysCmnSortDialogWindow::Settings settings);

} // namespace VQX::GameManager
