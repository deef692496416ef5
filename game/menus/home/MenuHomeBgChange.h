#pragma once

#include "game/data/player/home/HomeBgTable.h"
#include "game/ui/menu/MenuScene.h"

namespace Engine {
class ScrollRect;
}

namespace VQX {
class ButtonController;
class ImageController;
} // namespace VQX

namespace VQX::Menu {

// Lets the player choose the picture behind the home screen. The choice is part of the configuration.
class MenuHomeBgChange : public MenuScene {
public:
    Task StartUp(SceneArgs arguments) override;
    Task CleanUp(SceneArgs arguments) override;
    Task OpenAnimation() override;
    void ListFields(Fields& fields) override;

protected:
    void OnCreate() override;

private:
    // One background of the list.
    class ItemBg {
    public:
        ItemBg(Ref<GameObject> row, const HomeBgTable::HomeBgTableData& data);

        Ref<ButtonController> Button() const;
        bool IsLoading() const;
        void Mark(const std::string& idInUse, const std::string& selectedId) const;
        void Dispose() const;

    private:
        Ref<GameObject> topGO;
        Ref<ImageController> imgBg;
        std::string bgFileName;
    };

    void Refresh();
    void OnItem(const std::string& bgFileName);
    void OnDecide();
    void OnFavorite();

    Asset<HomeBgTable> homeBgTable;
    Ref<ButtonController> btnDecide;
    Ref<ScrollRect> scrollRect;
    Ref<GameObject> objScrollBase;
    std::vector<ItemBg> itemList;
    std::string strSettingBg; // in use
    std::string strSelectBg;  // empty for no selection
};

} // namespace VQX::Menu
