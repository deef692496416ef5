#pragma once

#include "engine/scene/Component.h"
#include "game/Prelude.h"

#include <array>
#include <string>
#include <vector>

namespace VQX {
class ButtonController;
class ComboBox;
} // namespace VQX

namespace VQX::Dbg {

// Plays any cue of any loaded sound bank on a chosen channel, and unregisters banks. It works only through the
// sound manager's public operations.
class DebugSoundViewMenu : public Component {
public:
    static constexpr const char* RootTagName = "debug_SoundView";
    static constexpr int PlayButtonCount = 3; // their labels are the channels BGM, SE and VOICE

    const std::vector<std::string>& DataBankNames() const { return mDataBankNameList; }
    const std::vector<std::string>& CueNames() const { return mCueNameList; }

protected:
    void OnCreate() override;

private:
    void RefreshDataBankList();
    void RefreshCueList(int bankIndex);
    void OnPlay(const std::string& text, const std::string& label);
    void OnUnRegister();
    void OnBankPicked(ComboBox& comboBox, int index);

    Ref<ComboBox> mDataBankComboBox;
    Ref<ComboBox> mCueComboBox;
    std::array<Ref<ButtonController>, PlayButtonCount> mPlayButtons;
    Ref<ButtonController> mUnRegistButton;
    std::vector<std::string> mDataBankNameList;
    std::vector<std::string> mCueNameList;
};

} // namespace VQX::Dbg
