#pragma once

#include "game/data/player/profile/UserTitleSack.h"
#include "game/ui/menu/MenuScene.h"

#include <array>

namespace VQX {
class ButtonController;
}

namespace VQX::Menu {

// The profile's window for choosing titles: a front and a back half, or one that stands alone. It edits a copy, and
// writes the player file only when the player decides. Holding a title tells how it was earned.
class MenuProfileSettingEquipTitleWindow : public MenuScene {
public:
    void Open();
    bool IsOpen() const { return step != EStep::Idle; }

protected:
    void OnCreate() override;

private:
    using ETitleType = GameDefine::ETitleType;
    using ETitleEquipType = GameDefine::ETitleEquipType;

    enum class EStep { Idle, WatchList, Save_Main, ViewDitail_Main };

    // An owned title, on the page of its kind.
    struct Item {
        Ref<ButtonController> btn;
        ETitleType titleType = ETitleType::None;
        std::string masterID;
    };

    void SetUpSystemButtons();
    void SetUpTabs();
    void SetUpPages();
    void SetVisible(bool isVisible) const;
    void AddItem(const std::shared_ptr<MASTER_DATA_TITLE>& title);
    void Close();

    void ShowKind(ETitleEquipType kind) const;
    void ShowHalves(ETitleType half) const;
    void ShowEquipped() const;

    void OnPushTab(ETitleEquipType kind);
    void OnPushTitleItem(const std::string& masterID);
    void _holdTitleItem(const std::string& masterID);
    void OnDecide();
    void OnCancel();
    Task Save();
    Task ShowCondition(std::string condition);

    Ref<GameObject> anchor;
    Ref<GameObject> comboTitleMenu;
    Ref<GameObject> standaloneTitleMenu;
    Ref<ButtonController> frontSelect_Btn;
    Ref<ButtonController> backSelect_Btn;
    std::array<Ref<ButtonController>, 2> tabButtons; // by ETitleEquipType
    std::vector<Item> itemList;

    UserTitleSack titleSack;     // as in the file
    UserTitleSack tempTitleSack; // as edited
    EStep step = EStep::Idle;
};

} // namespace VQX::Menu
