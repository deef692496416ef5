#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/menus/pose/KigaePoseData.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX {
class ButtonController;
class ImageController;
class TextController;
} // namespace VQX

namespace VQX::Menu::KigaePose {

// The pose screen's background window, on "Asset/Window/Bg": every background with its thumbnail and name; the one
// that shows is marked and cannot be confirmed again. It reports once per opening: the choice, or none.
class SelBgWindow {
public:
    using SelectCallback = std::function<void(std::optional<BgData> bg)>;

    struct Item {
        explicit Item(const Ref<GameObject>& root);
        void SetData(const std::optional<BgData>& bg);
        void SetSelect(bool select);
        void SetInfo(bool info);
        bool IsInfo() const;

        Ref<GameObject> topGO;
        Ref<ButtonController> btn;
        Ref<ImageController> imgThumbnail;
        Ref<TextController> textName;
        Ref<GameObject> objSel;
        Ref<GameObject> objInfo;
        Ref<GameObject> objDark;
        Ref<GameObject> objAdd;
        bool isSelect = false;
        BgData data;
    };

    explicit SelBgWindow(Ref<GameObject> root);

    void SetData(const std::vector<BgData>& backgrounds);
    void Open(const std::string& currentId);
    void Close();
    void Dispose();
    void OnItem(const std::string& label);
    void OnDecide();
    void OnClose();

    Ref<GameObject> TopGO() const { return topGO; }
    int ItemNum() const { return static_cast<int>(itemList.size()); }
    const std::vector<Item>& Items() const { return itemList; }
    Ref<ButtonController> BtnDecide() const { return btnDecide; }

    SelectCallback selCallBack;

private:
    void Report(std::optional<BgData> bg);

    Ref<GameObject> topGO;
    Ref<ButtonController> btnDecide;
    Ref<ButtonController> btnClose;
    Ref<TextController> textTitle;
    Ref<TextController> textGuide;
    Ref<TextController> textBlank;
    Ref<ScrollRect> scrollReck;
    Ref<GameObject> objItemBase;
    std::vector<Item> itemList;
    std::vector<BgData> bgList;
    std::shared_ptr<SelBgWindow*> self;
};

} // namespace VQX::Menu::KigaePose
