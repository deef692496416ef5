#pragma once

#include "game/debug/DebugRoot.h"

#include <string>
#include <vector>

namespace Engine {
class InputField;
class Toggle;
} // namespace Engine

namespace VQX {
class ButtonController;
class ComboBox;
} // namespace VQX

namespace VQX::Dbg {

// Starts any story script in the story root, outside a quest; the story comes back here when it ends. The script is
// picked from a built-in list, narrowed by group, or typed.
class DebugAdventureJumpMenu : public DebugRoot {
public:
    static constexpr const char* RootTagName = "debug_AdvJump";
    static constexpr const char* JumpListResource = "DebugNonBootTitle/debug_adventureJumpList.json";

    struct AdventureJumpData {
        std::string adv_id;
        std::string group; // empty for none

        void ListFields(Fields& fields);
    };

    struct AdventureJumpList {
        std::vector<AdventureJumpData> data_list;

        // The empty text, then each group in the order of its first entry.
        std::vector<std::string> GetGroupList() const;
        std::vector<std::string> GetIDList() const;
        // Every id for the empty group.
        std::vector<std::string> GetIDList_FromGroup(const std::string& inGroup) const;

        void ListFields(Fields& fields);
    };

    Task StartUp(SceneArgs inArg) override;

    const std::string& SelectedAdv() const { return selectAdv; }

protected:
    void OnCreate() override;

private:
    void ReadJumpList();
    void _changeGroupComboBox(ComboBox& comboBox, int index);
    void _changeComboBox(ComboBox& comboBox, int index);
    void _refreshIDComboBox();
    void _pushButton();

    Ref<ComboBox> mGroupComboBox;
    Ref<ComboBox> mComboBox;
    std::string selectAdv;
    std::string selectGroup;
    Ref<ButtonController> mButton;
    Ref<InputField> inputScript;
    Ref<Toggle> tglNoLoadBank;
    AdventureJumpList dataList;
    bool hasDataList = false;
};

} // namespace VQX::Dbg
