#pragma once

#include "game/debug/DebugRoot.h"

#include <array>
#include <string>

namespace Engine {
class InputField;
}

namespace VQX {
class ButtonController;
}

namespace VQX::Dbg {

// Shows the downloading overlay on demand, with up to three characters chosen by number, so that each character's
// page can be checked without a download.
class DebugDownloadCharaView : public DebugRoot {
public:
    static constexpr const char* RootTagName = "debug_DownloadCharaView";
    static constexpr int NoCharacter = -1;

    // "OVRA_" and at least four digits; empty below 0.
    static std::string CharacterIdOf(int number);

    int CharaNo(int slot) const { return *Numbers()[slot]; }

protected:
    void OnCreate() override;

private:
    std::array<const int*, 3> Numbers() const { return {&charaNo00, &charaNo01, &charaNo02}; }
    void BindInput(Ref<InputField>& field, const char* path, int DebugDownloadCharaView::* number);
    Task _reload();
    Task _return();
    Task _closeOverlay();
    Task _closeOverlayForGood();

    Ref<ButtonController> return_Button;
    Ref<ButtonController> reload_Button;
    Ref<InputField> charaNo00_InputField;
    Ref<InputField> charaNo01_InputField;
    Ref<InputField> charaNo02_InputField;
    int charaNo00 = NoCharacter;
    int charaNo01 = NoCharacter;
    int charaNo02 = NoCharacter;
};

} // namespace VQX::Dbg
