/*
 * Declares a window that ends in one Result: Open takes the sack, the source preset and a callback
 * and draws the rows, and Finish answers with the chosen target or a cancel.
 * nowSelectTargetPartyID is the state that the rows and the copy button follow.
 */
#pragma once

#include "game/menus/party/PartyPresetWindow.h"

namespace VQX {
class ButtonController;
class ImageAssetController;
class TextController;
class UserPartySack;
} // namespace VQX

namespace VQX::Menu {

// Picks the normal preset into which the shown one is copied. It copies nothing: its caller does, on the answer.
class MenuPartyCopyWindow : public PartyPresetWindow {
public:
    struct Result {
        bool isCancel = false;
        // 0 on a cancel; otherwise the chosen preset's ID, which is then not 0.
        int selectCopyTargetPartyID = 0;
        void Clear() { *this = {}; }
    };

    using EndDelegate = std::function<void(Result)>;

    struct Settings {
        std::shared_ptr<UserPartySack> partySack;
        int nowCopySourcePartyID = 0;
        EndDelegate endCallback;
        void Clear() { *this = {}; }
    };

    static constexpr Color BALLOON_COPY_SRC_COLOR = {55 / 255.0f, 121 / 255.0f, 232 / 255.0f, 1};
    static constexpr Color BALLOON_COPY_TGT_COLOR = {232 / 255.0f, 55 / 255.0f, 55 / 255.0f, 1};

    void Open(Settings settings);

protected:
    void OnCreate() override;

private:
    // The parts of one row, looked up once so that DrawItem can repaint it after each push.
    struct CItem {
        Ref<GameObject> top_GO;
        Ref<ButtonController> top_Button;
        Ref<ImageAssetController> topButton_Image;
        Ref<GameObject> balloon_GO;
        Ref<ImageAssetController> balloon_Image;
        Ref<TextController> balloon_Text;
    };

    CItem MakeItem(int index, int presetID);
    void DrawItem(const CItem& item, int presetID) const;
    void _pushButton(const std::string& text, const std::string& label);
    void Finish(bool isCancel);
    void Close();

    std::vector<CItem> buttonList;
    Ref<ButtonController> copy_Button;
    Settings nowSettings;
    // 0 while no target is chosen.
    int nowSelectTargetPartyID = 0;
};

} // namespace VQX::Menu
