#pragma once

#include "engine/scene/Ref.h"
#include "game/Prelude.h"
#include "game/menus/dressup/KigaeBgData.h"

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

namespace VQX::Menu {

// The background window of the dress-up and pose screens: every background with its thumbnail and name; the one that
// shows is marked and cannot be confirmed again. It reports once per opening, through `selCallBack`: the choice, or
// none when cancelled. The screens differ only in where the window lies and in the names of its items.
class SelBgWindowBase {
public:
    using SelectCallback = std::function<void(std::optional<KigaeBgData> choice)>;

    struct Item {
        explicit Item(const Ref<GameObject>& root);
        // None empties and hides the item.
        void SetData(const std::optional<KigaeBgData>& background);
        void SetSelect(bool select);
        // Marks the background that shows.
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
        KigaeBgData data;
    };

    SelBgWindowBase(const SelBgWindowBase&) = delete;
    SelBgWindowBase& operator=(const SelBgWindowBase&) = delete;
    virtual ~SelBgWindowBase() = default;

    // Builds one item for each background; a second call adds more.
    void SetData(const std::vector<KigaeBgData>& backgrounds);
    void Open(const std::string& currentId);
    void Close();
    void Dispose();
    // The handlers of an item's press, of confirming and of cancelling.
    void OnItem(const std::string& label);
    void OnDecide();
    void OnClose();

    Ref<GameObject> TopGO() const { return topGO; }
    int ItemNum() const { return static_cast<int>(itemList.size()); }
    const std::vector<Item>& Items() const { return itemList; }
    Ref<ButtonController> BtnDecide() const { return btnDecide; }
    Ref<ButtonController> BtnClose() const { return btnClose; }

    SelectCallback selCallBack;

protected:
    // The window's parts lie under "Window" below `root`; `logName` names the window in the log.
    SelBgWindowBase(Ref<GameObject> root, std::string_view logName);

    // The name of the copy of the item template that shows a background.
    virtual std::string ItemName(const KigaeBgData& background) const = 0;
    std::string TemplateName() const;

private:
    void FindParts(const Ref<GameObject>& window);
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
    std::shared_ptr<SelBgWindowBase*> self;
};

} // namespace VQX::Menu
