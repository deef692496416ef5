#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <string>

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UnitBoardAwakeGridData;
class UnitBoardNormalGridData;
} // namespace VQX

namespace VQX::Menu {

// One grid of a board scene, a button. Its id comes from the scene's names: the group's number ends its parent's name,
// its own cell number its own name; the awakening grid sits in group 00.
class UIReinforceUnitBoardGridBase : public Component {
public:
    const std::string& GridID() const { return gridID; }
    int GroupID() const { return groupID; }
    Ref<ButtonController> Button() const { return top_Button; }
    // The awakening grid has no selection mark.
    virtual void SetSelect(bool /*isSelect*/) {}

protected:
    void OnCreate() override;

    Ref<GameObject> top_GO;
    Ref<ButtonController> top_Button;

private:
    std::string gridID;
    int groupID = 0;
};

// A grid that raises a parameter: its value until it is released, then its released picture.
class UIReinforceUnitBoardGridNormal : public UIReinforceUnitBoardGridBase {
public:
    void SetSelect(bool isSelect) override;
    void SetGridData(const UnitBoardNormalGridData* grid);

protected:
    void OnCreate() override;

    Ref<GameObject> main_GO;
    Ref<GameObject> select_GO;
    Ref<ImageAssetController> param_Icon;
    Ref<TextController> param_Text;
};

// A grid whose parameter the player chooses, and may change again once released; locked until the awakening.
class UIReinforceUnitBoardGridFree : public UIReinforceUnitBoardGridNormal {
public:
    void SetGridData(const UnitBoardNormalGridData* grid);

protected:
    void OnCreate() override;

private:
    Ref<GameObject> lock_GO;
};

// The board's one awakening grid.
class UIReinforceUnitBoardGridAwake : public UIReinforceUnitBoardGridBase {
public:
    void SetGridData(const UnitBoardAwakeGridData* grid);

protected:
    void OnCreate() override;

private:
    Ref<GameObject> main_GO;
    Ref<ImageAssetController> param_Icon;
};

} // namespace VQX::Menu
