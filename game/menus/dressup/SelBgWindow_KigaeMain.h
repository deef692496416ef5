#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"

#include <functional>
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

namespace VQX::Menu {

// One background that the windows offer, from a row of the background table.
struct KigaeBgData {
    std::string id; // the row's picture id
    std::string name;
    std::string thumbnailId;
};

// The dress-up screen's background window, on the screen's object "BG": every background with its thumbnail and
// name; the one that shows is marked and cannot be chosen again. It reports once per opening, through
// `selCallBack`: the choice, or none when cancelled.
class SelBgWindow_KigaeMain {
public:
    using SelectCallback = std::function<void(std::optional<KigaeBgData> choice)>;

    struct Item {
        explicit Item(const Ref<GameObject>& root);
        void SetData(const KigaeBgData& background);
        void SetSelect(bool select);
        bool IsCurrent() const;

        Ref<GameObject> topGO;
        Ref<ButtonController> btn;
        Ref<ImageController> imgThumbnail;
        Ref<TextController> textName;
        Ref<GameObject> objSel;
        Ref<GameObject> objInfo;
        Ref<GameObject> objDark;
        Ref<GameObject> objAdd;
        bool isSelect = false;
        KigaeBgData data;
    };

    explicit SelBgWindow_KigaeMain(Ref<GameObject> root);

    Ref<GameObject> TopGO() const { return topGO; }
    void SetData(const std::vector<KigaeBgData>& backgrounds);
    void Open(const std::string& currentId);
    void Close();

    const std::vector<Item>& Items() const { return itemList; }
    Ref<ButtonController> BtnDecide() const { return btnDecide; }
    Ref<ButtonController> BtnClose() const { return btnClose; }
    void Select(const std::string& label);
    void Decide();
    void Cancel();

    SelectCallback selCallBack;

private:
    void Report(std::optional<KigaeBgData> choice);

    Ref<GameObject> topGO;
    Ref<ButtonController> btnDecide;
    Ref<ButtonController> btnClose;
    Ref<TextController> textTitle;
    Ref<TextController> textGuide;
    Ref<TextController> textBlank;
    Ref<ScrollRect> scrollReck;
    Ref<GameObject> objItemBase;
    std::vector<Item> itemList;
    std::vector<KigaeBgData> bgList;
    // The window lives as long as the screen that made it; its buttons reach it through this token.
    std::shared_ptr<SelBgWindow_KigaeMain*> self;
};

} // namespace VQX::Menu
