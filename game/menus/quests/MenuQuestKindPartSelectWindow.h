#pragma once

#include "game/ui/menu/MenuScene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Engine {
class ScrollRect;
}

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UserQuestKindStatusData;
class UserQuestKindStatusGroupData;
} // namespace VQX

namespace VQX::Menu {

// The floating window of the quest screen that lists the parts of the story. A part leads into the episode library,
// opened on that part. The list keeps its scroll position from one visit to the next.
class MenuQuestKindPartSelectWindow : public MenuScene {
public:
    struct Result {
        bool isCancel = false;
        std::string selectQuestKindMasterID;
    };
    using DelegateEndCallback = std::function<void(Result result)>;

    struct Settings {
        std::shared_ptr<UserQuestKindStatusGroupData> data;
        DelegateEndCallback endCallback;
    };

    // One part of the list.
    struct Item {
        Ref<GameObject> top_GO;
        Ref<ButtonController> top_Button;
        Ref<ImageAssetController> chara_Image;
        Ref<TextController> title_Text;
        Ref<TextController> desc_Text;

        explicit Item(Ref<GameObject> clone);
        void Fill(const UserQuestKindStatusData& status) const;
    };

    static constexpr float init_scrollBarPos = -10;
    static constexpr const char* save_scrollBarPos_key = "scrollbarpos";

    Task CleanUp(SceneArgs arguments) override;

    // Does nothing while it is open.
    void Open(std::shared_ptr<UserQuestKindStatusGroupData> group, DelegateEndCallback endCallback = {});
    void Close();
    bool IsOpen() const { return isOpen; }

    const std::vector<Item>& Items() const { return itemList; }

protected:
    void OnCreate() override;

private:
    void OnClose();
    void OnItem(const std::string& questKindMasterID);
    void AddItem(const UserQuestKindStatusData& status);
    void ClearItems();
    void ApplyScrollBarPos();
    void SaveScrollBarPos();

    std::vector<Item> itemList;
    Ref<GameObject> itemBase_GO;
    Ref<ScrollRect> scrollRect;
    Ref<ButtonController> close_Button;
    bool isOpen = false;
    Settings settings;
};

} // namespace VQX::Menu
